#pragma once

#include "art/shapes.hpp"
#include "game/game.hpp"

/// The contestants' cookies, lying flat on their origin. A whole one is round and stamped; a broken one lies in two
/// pieces with a gap between them and crumbs about, so that the two differ at a glance.
namespace Game::Minigames::ShootCookies::CookieShapes {

inline constexpr float Radius = 0.15f;
inline constexpr int WholeKinds = 3;
inline constexpr int BrokenKinds = 2;

Shape Whole(int kind);
Shape Broken(int kind);

} // namespace Game::Minigames::ShootCookies::CookieShapes
