#pragma once

#include "game/flow/level_behaviour.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {

/// The slap game: two throws at a tile, and at least one hit to win. A lost series is offered a second chance once.
class SlapGameLevelBehaviour : public LevelBehaviour {
public:
    /// Completes the running slap level, if there is one.
    static void LevelComplete(bool isSuccess, float delayTime);

    LevelKind Kind() const override { return LevelKind::SlapGame; }

    /// The series is lost: the first time a second chance is offered, and after that the level is lost.
    void RetryComplete();
    void AdWatchedCallback();
    void NoThanksCallback();

private:
    bool _isSecondChanceUsed = false;
};

} // namespace Game::Minigames::SlapMiniGame::Scripts
