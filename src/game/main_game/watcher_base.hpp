#pragma once

#include "engine/render/renderer.hpp"
#include "game/main_game/toy_head_behaviour.hpp"

namespace Game::Scripts::Controllers {

enum class LightType { Green, Red };

struct WatcherValues {
    Ref<SceneObject> _laserObject;
    /// Game seconds.
    float _minGreenDuration = 1;
    float _maxGreenDuration = 2;
    float _minRedDuration = 1;
    float _maxRedDuration = 2;
    /// Lamps that show until the first change.
    Ref<SceneObject> _greenLight;
    Ref<SceneObject> _redLight;
    /// The bar that shrinks through each phase, and its holder.
    Ref<SceneObject> _fillParent;
    Ref<Renderer> _imgFill;
    Vec3 _redLightRotation;
    Vec3 _greenLightRotation;
    Ref<ToyHeadBehaviour> _toyHeadBehaviour;
};

/// The doll's cycle of green and red. It begins on red, and turns green as soon as it is started.
class WatcherBase : public Behaviour, public Wired<WatcherValues> {
public:
    LightType GetCurrentLightType() const { return _currentLight; }
    void LaserShowHide(bool show) { _laserObject->SetActive(show); }
    void ChangeToyHeadRotation(LightType light);

protected:
    void OnEnable() override;
    void OnDisable() override { _fillParent->SetActive(false); }
    /// A phase goes on, past its time, while this holds.
    virtual bool HasTargets() const = 0;
    virtual void Announce(LightType light, float duration) = 0;

    bool _isStarted = false;

private:
    void OnUpdate() override;
    void ChangeLight();

    LightType _currentLight = LightType::Red;
    double _lightTime = -1;
};

} // namespace Game::Scripts::Controllers
