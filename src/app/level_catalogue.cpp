#include "app/level_catalogue.hpp"

#include "engine/scene/resources.hpp"
#include "game/flow/level_template.hpp"
#include "game/main_game/main_game_template.hpp"
#include "minigames/Glass/glass_template.hpp"

using namespace Game;

namespace App {

void RegisterLevels() {
    Resources::Register("ChooseSide/ChooseSide", ChooseSideTemplate);
    Resources::Register("Levels/Level_MainGame", MainGameTemplate);
    Resources::Register("Levels/Level_Glass", GlassTemplate);
}

void AddMinigameDisplays(SceneObject& /*inGamePanel*/, InGamePanelSlots& /*slots*/) {}

void AddMinigamePanels(const NavigationRig& /*rig*/) {}

} // namespace App
