#pragma once

#include "game/ui/in_game_panel.hpp"

namespace Game {

/// The marble duel's place on the in-game panel.
void AddMarbleDisplay(SceneObject& panel, InGamePanelSlots& slots);

} // namespace Game
