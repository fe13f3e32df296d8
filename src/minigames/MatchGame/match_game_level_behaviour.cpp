/*
 * Finds the running level in the scene and hands it the result and the delay. Without a level it
 * logs an error and ends nothing.
 */
#include "minigames/MatchGame/match_game_level_behaviour.hpp"

namespace Game::Minigames::MatchGame::Scripts {

void MatchGameLevelBehaviour::LevelComplete(bool isSuccess, float delayTime) {
    const Ref<MatchGameLevelBehaviour> level = Scene::Find<MatchGameLevelBehaviour>();
    if (!level)
        return Log::Error("MatchGameLevelBehaviour is missing.");
    level->Complete(isSuccess, delayTime);
}

} // namespace Game::Minigames::MatchGame::Scripts
