#pragma once

#include "game/flow/level_behaviour.hpp"

namespace Game::Minigames::CarSleeping::Scripts {

/// A bus full of passengers to spray asleep, one row and then the other. It cannot be lost.
class CarSleepingLevelBehaviour : public LevelBehaviour {};

} // namespace Game::Minigames::CarSleeping::Scripts
