#include "app/level_catalogue.hpp"

#include "engine/scene/resources.hpp"
#include "game/flow/level_template.hpp"
#include "game/main_game/main_game_template.hpp"
#include "minigames/ShootCookies/shoot_cookies_template.hpp"

using namespace Game;

namespace App {

void RegisterLevels() {
    Resources::Register("ChooseSide/ChooseSide", ChooseSideTemplate);
    Resources::Register("Levels/Level_MainGame", MainGameTemplate);
    Resources::Register("Levels/Level_ShootCookies", ShootCookiesTemplate);
}

void AddMinigameDisplays(SceneObject& /*inGamePanel*/, InGamePanelSlots& /*slots*/) {}

void AddMinigamePanels(const NavigationRig& /*rig*/) {}

} // namespace App
