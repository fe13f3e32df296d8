#pragma once

#include "minigames/MatchGame/cookie_data.hpp"

namespace Game::Minigames::MatchGame {

/// Biscuits lie on the paper in a tin, their top this high above the tin's foot.
inline constexpr float BiscuitTop = 0.37f;

/// One record for each shape: a golden biscuit with the shape stamped in, and the outline that is drawn round it.
std::vector<Scripts::Behaviours::CookieData> BiscuitRecords();

} // namespace Game::Minigames::MatchGame
