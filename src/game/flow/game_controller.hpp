#pragma once

#include "game/flow/choose_side_behaviour.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Controllers {

/// Boots the game, and leads from the end of each level to the start of the next.
class GameController : public SingletonBehaviour<GameController> {
public:
    /// The running level's outcome is settled.
    static inline PerRun<bool> GameOver;
    static inline Event<bool> Initialized;
    static inline Event<> InsufficientFundOccured;

    /// Whether the first level has been asked for.
    bool IsInitialized() const { return _isInitialized; }
    void SetIsInitialized(bool isInitialized);
    /// Now, or else once when that comes true.
    void DoAfterInitialized(Action action);

    void LoadMiniGame();
    /// Moves on to the next level for true, and plays the same one again for false.
    void GameEnd(bool success) { OnGameEnded(success); }
    void InsufficientFunds() { InsufficientFundOccured.Raise(); }

private:
    void OnAwake() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    void InitializeGame();
    void StartLevelUnderCover();
    void OnGameStarted();
    void OnGameEnded(bool success);
    void Report(bool success);
    static bool IsSideChoiceDue();

    bool _isInitialized = false;
    Ref<Minigames::ChooseSide::Scripts::ChooseSideBehaviour> _chooseSide;
};

} // namespace Game::Scripts::Controllers
