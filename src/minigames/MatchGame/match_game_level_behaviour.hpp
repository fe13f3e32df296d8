#pragma once

#include "game/flow/level_behaviour.hpp"

namespace Game::Minigames::MatchGame::Scripts {

/// The root of the memory match.
class MatchGameLevelBehaviour : public LevelBehaviour {
public:
    /// Ends the running memory match.
    static void LevelComplete(bool isSuccess, float delayTime);
};

} // namespace Game::Minigames::MatchGame::Scripts
