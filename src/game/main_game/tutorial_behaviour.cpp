/*
 * Follows the main watcher's lights until the stored flag is set, and shows a hint on red. A
 * moving player has the game frozen until the pointer is lifted; one who stands still is only
 * told, and the next green dismisses the hint too. Dismissing restores the time scale and disables
 * the component, which drops its subscriptions.
 */
#include "game/main_game/tutorial_behaviour.hpp"

#include "engine/platform/preferences.hpp"
#include "game/input/input_controller.hpp"
#include "game/main_game/player_controller.hpp"
#include "game/main_game/watcher_controller.hpp"

namespace Game::Scripts::Behaviours {
namespace {

constexpr const char* CompletedKey = "TutorialLevelCompleted";

} // namespace

int TutorialBehaviour::TutorialLevelCompleted() {
    return Preferences::GetInt(CompletedKey);
}

void TutorialBehaviour::SetTutorialLevelCompleted(int value) {
    Preferences::SetInt(CompletedKey, value);
}

void TutorialBehaviour::OnEnable() {
    _txtTutorial->Object().SetActive(false);
    if (TutorialLevelCompleted() == 0)
        WatcherController::OnLightChanged.Add(this, &TutorialBehaviour::OnLightChanged);
}

void TutorialBehaviour::OnDisable() {
    WatcherController::OnLightChanged.Remove(this, &TutorialBehaviour::OnLightChanged);
    InputController::PointerUp.RemoveAll(this);
}

void TutorialBehaviour::OnLightChanged(LightType light, float /*duration*/) {
    if (light == LightType::Green) {
        // A green before the first red finds this unset and is ignored.
        if (_tutorialStarted)
            Dismiss();
        return;
    }
    const bool isMoving = Scene::Find<PlayerController>()->isMoving() && *InputController::IsPressed;
    if (isMoving)
        Time::SetScale(0);
    else
        _tutorialStarted = true;
    _txtTutorial->SetText(isMoving ? "STOP NOW" : "DON'T MOVE");
    SceneObject& text = _txtTutorial->Object().SetActive(true).SetLocalScale(1);
    // On real time, because the text must pulse while the time scale is 0.
    Tween::Scale(text, 1.2f, 0.5f).Ease(Ease::Linear).Loops(Tween::Forever, Loop::BackAndForth).RealTime();
    InputController::PointerUp.Add(this, &TutorialBehaviour::Dismiss);
}

void TutorialBehaviour::Dismiss() {
    Time::SetScale(1);
    // The pulse loops forever, so hiding the text has to kill it as well.
    Tween::Kill(_txtTutorial->Object().SetActive(false));
    SetEnabled(false);
}

} // namespace Game::Scripts::Behaviours
