/*
 * Connects the levels to the rest of the game in three ways: their templates go into the resource
 * registry under path strings, their displays into the in-game panel, and their own panels onto
 * the navigation rig. The registration has to precede any lookup of those paths, and
 * MakeLaunchPlan sees to that before it returns the plan.
 */
#include "app/level_catalogue.hpp"

#include "engine/scene/resources.hpp"
#include "game/flow/level_template.hpp"
#include "game/main_game/main_game_template.hpp"
#include "minigames/BurnCoffinGame/burn_coffin_game_template.hpp"
#include "minigames/CarSleeping/car_sleeping_template.hpp"
#include "minigames/Coffin/coffin_template.hpp"
#include "minigames/CookieGame/cookie_game_template.hpp"
#include "minigames/CookieGame/cookie_screens_template.hpp"
#include "minigames/CountMirel/count_mirel_template.hpp"
#include "minigames/Glass/glass_template.hpp"
#include "minigames/Marble/marble_screens_template.hpp"
#include "minigames/Marble/marble_template.hpp"
#include "minigames/MatchGame/match_game_template.hpp"
#include "minigames/MoneyGun/money_gun_template.hpp"
#include "minigames/ShootCookies/shoot_cookies_template.hpp"
#include "minigames/ShootVictims/shoot_victims_template.hpp"
#include "minigames/SlapGame/slap_game_template.hpp"

using namespace Game;

namespace App {

// The path is the key, so a new level needs a line here, and its text must match what the code
// that loads it asks for. The templates are handed over as functions and are not called here.
void RegisterLevels() {
    Resources::Register("ChooseSide/ChooseSide", ChooseSideTemplate);
    Resources::Register("Levels/Level_MainGame", MainGameTemplate);
    Resources::Register("Levels/Level_BurnCoffinGame", BurnCoffinGameTemplate);
    Resources::Register("Levels/Level_CarSleeping", CarSleepingTemplate);
    Resources::Register("Levels/Level_Coffin", CoffinTemplate);
    Resources::Register("Levels/Level_CookieGame", CookieGameTemplate);
    Resources::Register("Levels/Level_MatchGame", Minigames::MatchGame::MatchGameTemplate);
    Resources::Register("Levels/Level_ShootVictims", ShootVictimsTemplate);
    Resources::Register("Levels/Level_SlapGame", Minigames::SlapMiniGame::SlapGameTemplate);
    Resources::Register("Levels/Level_Glass", GlassTemplate);
    Resources::Register("Levels/Level_ShootCookies", ShootCookiesTemplate);
    Resources::Register("Levels/Level_CountMirel", Minigames::CountMirel::CountMirelTemplate);
    // The second variant has a path and a template of its own, so either can change without the
    // other.
    Resources::Register("Levels/Level_CountMirel2", Minigames::CountMirel::CountMirel2Template);
    Resources::Register("Levels/Level_MoneyGun", MoneyGunTemplate);
    Resources::Register("Levels/Level_Marble", MarbleTemplate);
}

// `slots` is filled in as well as read from outside: two of the builders receive it by reference,
// while the slap game returns its UI, which is stored here.
void AddMinigameDisplays(SceneObject& inGamePanel, InGamePanelSlots& slots) {
    AddCookieGameDisplay(inGamePanel, slots);
    slots.SlapUI = Minigames::SlapMiniGame::AddSlapGameUI(inGamePanel);
    AddMarbleDisplay(inGamePanel, slots);
}

void AddMinigamePanels(const NavigationRig& rig) {
    AddGoldenCookiePanel(rig);
}

} // namespace App
