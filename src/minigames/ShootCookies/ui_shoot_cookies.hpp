#pragma once

#include "game/game.hpp"

namespace Game::Minigames::ShootCookies::Scripts::Behaviours::UI {

/// The level's display: which way of swiping does what. It only shows.
class UIShootCookies : public Behaviour {};

} // namespace Game::Minigames::ShootCookies::Scripts::Behaviours::UI
