#pragma once

#include "game/main_game/char_controller.hpp"
#include "game/main_game/watcher_base.hpp"

namespace Game::Scripts::Controllers {

struct EnrageValues {
    Ref<CharController> _charController;
    float _enrageDuration = 5;
    Rgba _enrageColor = Colors::Red;
    Ref<SceneObject> _particles;
    Vec3 _enrageScale{1.2f};
    float _maxEnrage = 100;
};

/// Two red lights in a row without being shot at enrage the player, who then bowls over whoever enters this trigger.
class EnrageController : public Behaviour, public Wired<EnrageValues> {
public:
    void StartEnrage();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnLightChanged(LightType light, float duration);
    void SetEnraged(bool isEnraged);

    std::vector<Ref<SkinnedRenderer>> _renderers;
    Vec3 _startScale{1};
    Rgba _defaultColor;
    float _currentEnrage = 0;
    bool _isEnraged = false;
    bool _isFirst = true;
};

} // namespace Game::Scripts::Controllers
