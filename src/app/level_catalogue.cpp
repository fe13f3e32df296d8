#include "app/level_catalogue.hpp"

#include "engine/scene/resources.hpp"
#include "game/flow/level_template.hpp"
#include "game/main_game/main_game_template.hpp"
#include "minigames/CountMirel/count_mirel_template.hpp"

using namespace Game;

namespace App {

void RegisterLevels() {
    Resources::Register("ChooseSide/ChooseSide", ChooseSideTemplate);
    Resources::Register("Levels/Level_MainGame", MainGameTemplate);
    Resources::Register("Levels/Level_CountMirel", Minigames::CountMirel::CountMirelTemplate);
    Resources::Register("Levels/Level_CountMirel2", Minigames::CountMirel::CountMirel2Template);
}

void AddMinigameDisplays(SceneObject& /*inGamePanel*/, InGamePanelSlots& /*slots*/) {}

void AddMinigamePanels(const NavigationRig& /*rig*/) {}

} // namespace App
