#pragma once

#include "game/ui/in_game_panel.hpp"
#include "navigation/navigation_rig.hpp"

/// Everything that the levels bring to the game.
namespace App {

/// Puts each template under its resource path.
void RegisterLevels();
void AddMinigameDisplays(Engine::SceneObject& inGamePanel, Game::InGamePanelSlots& slots);
void AddMinigamePanels(const ZephyrNavigation::NavigationRig& rig);

} // namespace App
