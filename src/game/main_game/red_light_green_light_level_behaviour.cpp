/*
 * Takes a run from the tutorial through play to a second chance or the end. The bots, the watcher
 * and the countdown are switched together by SetFieldRunning, while the player is enabled in
 * StartMovement and is held still during the offer by its OnSecondChanceScreen flag. Both the end
 * of the tutorial and a watched ad lead back to StartMovement.
 */
#include "game/main_game/red_light_green_light_level_behaviour.hpp"

#include "game/flow/game_controller.hpp"
#include "game/main_game/char_dismemberment_controller.hpp"
#include "game/main_game/projectile_controller.hpp"
#include "game/main_game/timer_controller.hpp"
#include "game/main_game/tutorial_behaviour.hpp"
#include "game/tutorials/tutorial_controller.hpp"
#include "game/ui/panel_requests.hpp"

namespace Game::Scripts::Behaviours {

using Level = RedLightGreenLightLevelBehaviour;

void Level::OnCreate() {
    _player = Object().GetInChildren<PlayerController>();
    _player->SetEnabled(false);
    // The bots are collected once, so one that is added to the level later is not started or
    // stopped with the rest.
    _enemyControllers = Object().GetAllInChildren<EnemyController>();
    _watcherController = Object().GetInChildren<WatcherController>();
}

void Level::ShowTutorial() {
    TutorialController::Instance()->Play(TutorialType::Drag, {this, &Level::StartMovement}, "DRAG TO MOVE");
}

void Level::StartMovement() {
    _player->SetEnabled(true);
    SetFieldRunning(true);
}

void Level::SetFieldRunning(bool isRunning) {
    for (const Ref<EnemyController>& enemy : _enemyControllers)
        enemy->SetEnabled(isRunning);
    _watcherController->SetEnabled(isRunning);
    *TimerController::Timer = isRunning;
}

void Level::GameOver() {
    *GameController::GameOver = true;
    _watcherController->LaserShowHide(false);
}

void Level::LevelComplete(bool isSuccess, float delayTime) {
    const Ref<Level> level = Scene::Find<Level>();
    if (!level)
        return Log::Error("Levelbehaviour is missing.");
    // The game-over flag is set before completion, so code that checks it already sees the run as
    // ended.
    level->GameOver();
    level->Complete(isSuccess, delayTime);
}

void Level::Complete(bool isSuccess, float delayTime) {
    // The stored value goes from 0 to 1 at a first win, and a value that is already higher is left
    // alone.
    if (isSuccess && !HasEnded() && TutorialBehaviour::TutorialLevelCompleted() == 0)
        TutorialBehaviour::SetTutorialLevelCompleted(1);
    LevelBehaviour::Complete(isSuccess, delayTime);
}

void Level::RetryComplete() {
    // A shot that was under way may still cost the last limb after the run has ended, or while the offer is open.
    if (*GameController::GameOver || _player->OnSecondChanceScreen)
        return;
    // The exchange returns the old value: the first failure reads false and goes on to the offer,
    // and the next one reads true and loses the level.
    if (std::exchange(_isSecondChanceUsed, true))
        return LevelComplete(false, 0);
    Nav::Panel()->ChangePanel(
        SecondChancePanelParams{{this, &Level::AdWatchedCallback}, {this, &Level::NoThanksCallback}});
    _player->OnSecondChanceScreen = true;
    StopMovement();
}

void Level::AdWatchedCallback() {
    _player->OnSecondChanceScreen = false;
    _player->Object().Get<CharDismembermentController>()->RecoverLimbs();
    // The search includes inactive objects, so the timer is found even if it is switched off at
    // the time.
    Scene::Find<TimerController>(Inactive::Include)->ResetTimer();
    _player->ResetMaterial();
    StartMovement();
}

void Level::NoThanksCallback() {
    // KillAll starts a coroutine and returns, so its shots are spread over the time after this
    // call.
    ProjectileController::Instance->KillAll();
    LevelCompleteNew(true);
}

} // namespace Game::Scripts::Behaviours
