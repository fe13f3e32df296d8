/*
 * Ends the slap level or, after the first lost series, opens a panel whose answers lead to a new
 * series or to the end of the level.
 */
#include "minigames/SlapGame/slap_game_level_behaviour.hpp"

#include "game/flow/player_data.hpp"
#include "game/ui/panel_requests.hpp"
#include "minigames/SlapGame/slap_game_player_controller.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {

using Level = SlapGameLevelBehaviour;

void Level::LevelComplete(bool isSuccess, float delayTime) {
    const Ref<Level> level = Scene::Find<Level>();
    if (!level)
        return Log::Info("Level behaviour is missing.");
    level->Complete(isSuccess, delayTime);
}

void Level::RetryComplete() {
    // Reads the old flag and sets it in one step: the first call gets false and opens the panel,
    // the second gets true and loses at once.
    if (std::exchange(_isSecondChanceUsed, true))
        return LevelComplete(false, 0);
    Nav::Panel()->ChangePanel(
        SecondChancePanelParams{{this, &Level::AdWatchedCallback}, {this, &Level::NoThanksCallback}});
}

void Level::AdWatchedCallback() {
    PlayerData::Instance().SetSecondChanceUsed(true);
    Object().GetInChildren<SlapGamePlayerController>()->ResetGame();
}

void Level::NoThanksCallback() {
    LevelCompleteNew(true);
}

} // namespace Game::Minigames::SlapMiniGame::Scripts
