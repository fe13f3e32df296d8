#pragma once

#include "engine/scene/scene.hpp"

#include <cstdint>

namespace Game::Minigames::MatchGame::Scripts::Behaviours {

enum class CookieType : std::int32_t { STAR = 0, CIRCLE = 1, SQUARE = 2, TRIANGLE = 3, UMBRELLA = 4 };

/// One shape that a board may deal: its kind, and the template of the biscuit, which carries a `LineCreator`.
struct CookieData {
    Behaviours::CookieType CookieType = CookieType::STAR;
    Engine::Template Cookie;
};

} // namespace Game::Minigames::MatchGame::Scripts::Behaviours
