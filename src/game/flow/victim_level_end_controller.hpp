#pragma once

#include "engine/camera/virtual_camera.hpp"
#include "engine/render/environment.hpp"
#include "game/flow/piggy_bank_behaviour.hpp"

namespace Game::Scripts::Controllers {

struct VictimLevelEndValues {
    Ref<VirtualCamera> _dummyPlayerCam;
    Ref<PiggyBankBehaviour> _piggyBankBehaviour;
    /// The end scene, and the sky that goes with it.
    Ref<SceneObject> _content;
    Sky _contentSky;
    Rgba _transitionMaskColor;
    Rgba _transitionMaskOpaqueColor;
    std::vector<Ref<SceneObject>> _fogs;
    float _blackenTransitionDuration = 1;
};

/// Wins the level above it with a ceremony: the iris closes, and opens again on the end scene with the piggy bank.
class VictimLevelEndController : public Behaviour, public Wired<VictimLevelEndValues> {
public:
    /// Only the first call counts. The delay is game time.
    void StartLevelEndSequence(float delay);
    bool IsSuccess() const { return _isSuccess; }
    void ToggleContent(bool isShown) { _content->SetActive(isShown); }
    void RevertToDefaultBlendStyle(float delay);

private:
    void OnCreate() override;
    void OnDisable() override;
    Routine EndLevel(float delay);
    TweenHandle MoveIris(Rgba color, Vec2 holeSize) const;
    void CutToEndScene();

    BlendStyle _defaultBlendStyle = BlendStyle::EaseInOut;
    bool _isSuccess = false;
};

} // namespace Game::Scripts::Controllers
