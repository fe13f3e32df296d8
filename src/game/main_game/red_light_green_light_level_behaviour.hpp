#pragma once

#include "game/flow/level_behaviour.hpp"
#include "game/main_game/enemy_controller.hpp"
#include "game/main_game/player_controller.hpp"
#include "game/main_game/watcher_controller.hpp"

namespace Game::Scripts::Behaviours {

/// The main game: run on green, stand still on red, and reach the line before the time or the limbs run out.
class RedLightGreenLightLevelBehaviour : public LevelBehaviour {
public:
    static void LevelComplete(bool isSuccess, float delayTime);

    void Complete(bool isSuccess, float delayTime = 0) override;
    LevelKind Kind() const override { return LevelKind::RedLightGreenLight; }

    /// The hint whose end starts the run.
    void ShowTutorial();
    void StartMovement();
    /// Stops the watcher, the bots and the countdown, but not the player.
    void StopMovement() { SetFieldRunning(false); }
    void GameOver();

    /// The run has failed: the first time a second chance is offered, and after that the level is lost.
    void RetryComplete();
    void AdWatchedCallback();
    void NoThanksCallback();

private:
    void OnCreate() override;
    void OnStart() override { StopMovement(); }
    void SetFieldRunning(bool isRunning);

    Ref<PlayerController> _player;
    std::vector<Ref<EnemyController>> _enemyControllers;
    Ref<WatcherController> _watcherController;
    bool _isSecondChanceUsed = false;
};

} // namespace Game::Scripts::Behaviours
