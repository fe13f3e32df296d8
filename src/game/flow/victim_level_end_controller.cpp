/*
 * Runs the winning ceremony as one routine: wait, close the iris, swap in the end scene while it
 * is shut, and open it again. The camera's blend style is remembered at creation, set to a cut for
 * the swap, and put back afterwards or when the behaviour is disabled.
 */
#include "game/flow/victim_level_end_controller.hpp"

#include "game/flow/level_behaviour.hpp"
#include "game/ui/victim_transition.hpp"

namespace Game::Scripts::Controllers {
namespace {

constexpr float ShortestDelay = 0.1f;

} // namespace

void VictimLevelEndController::OnCreate() {
    // Must be read before `EndLevel` changes the style, as this is the value that gets restored.
    _defaultBlendStyle = CameraDirector::Main()->defaultBlendStyle;
    ToggleContent(false);
}

void VictimLevelEndController::OnDisable() {
    RevertToDefaultBlendStyle(0);
    // The iris outlives the level, and must not stay shut if the level leaves in the middle of the ceremony.
    if (_isSuccess && VictimTransitionMaskManager::Exists())
        VictimTransitionMaskManager::Instance()->Open(_transitionMaskColor);
}

void VictimLevelEndController::StartLevelEndSequence(float delay) {
    // The flag is set before the delay, so a second call during the wait starts nothing.
    if (!std::exchange(_isSuccess, true))
        Run(EndLevel(delay));
}

Routine VictimLevelEndController::EndLevel(float delay) {
    if (delay > ShortestDelay)
        co_await GameSeconds(delay);
    const Ref<SceneObject> iris = VictimTransitionMaskManager::Instance()->VictimTransitionMaskParent();
    CameraDirector::Main()->defaultBlendStyle = BlendStyle::Cut;
    ToggleContent(true);
    iris->SetActive(true);
    // Waits until the hole has shrunk to nothing, so the fog, camera, sky and light change out of
    // sight.
    co_await MoveIris(_transitionMaskOpaqueColor, {});

    for (const Ref<SceneObject>& fog : _fogs)
        fog->SetActive(false);
    Object().GetInParents<LevelBehaviour>()->Complete(true, 0.5f);
    CutToEndScene();
    _piggyBankBehaviour->StartPiggyFillSequence();
    co_await MoveIris(_transitionMaskColor, VictimTransitionMaskManager::OpenSize);
    iris->SetActive(false);
}

TweenHandle VictimLevelEndController::MoveIris(Rgba color, Vec2 holeSize) const {
    const VictimTransitionMaskManager& iris = *VictimTransitionMaskManager::Instance();
    Tween::Color(iris.CutOutMaskUI(), color, _blackenTransitionDuration);
    // Both tweens last equally long, so waiting for the size also covers the color.
    return Tween::Size(iris.RectTransform(), holeSize, _blackenTransitionDuration).Ease(Ease::Linear);
}

void VictimLevelEndController::CutToEndScene() {
    constexpr int AboveAll = 1000;
    _dummyPlayerCam->priority = AboveAll;
    // The cut style must still hold when the raised priority switches the camera, so the default
    // returns a little later.
    RevertToDefaultBlendStyle(0.15f);
    Environment::Current().SetSky(_contentSky);
    const Ref<Light> sun = Scene::Find<Light>();
    sun->SetColor(Colors::White);
    sun->Object().SetEuler({50, -30, 0});
}

void VictimLevelEndController::RevertToDefaultBlendStyle(float delay) {
    // The delayed call passes 0, which falls below the limit and takes the other branch, so it
    // does not schedule itself again.
    if (delay >= ShortestDelay)
        After(GameSeconds(delay), [this] { RevertToDefaultBlendStyle(0); });
    else if (const Ref<CameraDirector> director = CameraDirector::Main())
        director->defaultBlendStyle = _defaultBlendStyle;
}

} // namespace Game::Scripts::Controllers
