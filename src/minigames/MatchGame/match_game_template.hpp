#pragma once

#include "game/game.hpp"

namespace Game::Minigames::MatchGame {

/// The tea-party table with its ten tins, the cake stand where pairs go, and the helping hand.
void MatchGameTemplate(SceneObject& root);

} // namespace Game::Minigames::MatchGame
