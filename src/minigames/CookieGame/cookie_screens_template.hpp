#pragma once

#include "game/ui/in_game_panel.hpp"
#include "navigation/navigation_rig.hpp"

namespace Game {

/// The cookie game's display on the in-game panel, as its `CookieUI`.
void AddCookieGameDisplay(SceneObject& panel, InGamePanelSlots& slots);
/// The offer of a golden cookie.
void AddGoldenCookiePanel(const NavigationRig& rig);

} // namespace Game
