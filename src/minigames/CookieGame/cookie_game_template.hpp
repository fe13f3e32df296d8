#pragma once

#include "game/game.hpp"

namespace Game {

/// The cookie game's level: the tea-party table, the cookie in its tins, the tongue, the needle and the guard.
void CookieGameTemplate(SceneObject& root);

} // namespace Game
