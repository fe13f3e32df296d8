#pragma once

#include "game/flow/level_behaviour.hpp"

namespace Game::Minigames::ShootVictims::Behaviours {

/// The guard's level: the runners come on, and the player shoots the marked ones at each red light. It cannot be lost.
class ShootVictimsLevelBehaviour : public LevelBehaviour {};

} // namespace Game::Minigames::ShootVictims::Behaviours
