#include "app/level_catalogue.hpp"

#include "engine/scene/resources.hpp"
#include "game/flow/level_template.hpp"
#include "game/main_game/main_game_template.hpp"
#include "minigames/BurnCoffinGame/burn_coffin_game_template.hpp"
#include "minigames/CarSleeping/car_sleeping_template.hpp"
#include "minigames/Coffin/coffin_template.hpp"
#include "minigames/CookieGame/cookie_game_template.hpp"
#include "minigames/CookieGame/cookie_screens_template.hpp"
#include "minigames/MatchGame/match_game_template.hpp"

using namespace Game;

namespace App {

void RegisterLevels() {
    Resources::Register("ChooseSide/ChooseSide", ChooseSideTemplate);
    Resources::Register("Levels/Level_MainGame", MainGameTemplate);
    Resources::Register("Levels/Level_BurnCoffinGame", BurnCoffinGameTemplate);
    Resources::Register("Levels/Level_CarSleeping", CarSleepingTemplate);
    Resources::Register("Levels/Level_Coffin", CoffinTemplate);
    Resources::Register("Levels/Level_CookieGame", CookieGameTemplate);
    Resources::Register("Levels/Level_MatchGame", Minigames::MatchGame::MatchGameTemplate);
}

void AddMinigameDisplays(SceneObject& inGamePanel, InGamePanelSlots& slots) {
    AddCookieGameDisplay(inGamePanel, slots);
}

void AddMinigamePanels(const NavigationRig& rig) {
    AddGoldenCookiePanel(rig);
}

} // namespace App
