/*
 * Settles what happens when a runner enters the finish trigger. The player's first arrival ends
 * the level in a fixed order: the level's game over, the end sequence, the closing of an open
 * panel, then KillAll. Whoever gets past the first test, player or bot, is handed to FinishedChar
 * last.
 */
#include "game/main_game/finish_line_behaviour.hpp"

#include "game/flow/game_controller.hpp"
#include "game/flow/victim_level_end_controller.hpp"
#include "game/main_game/projectile_controller.hpp"
#include "game/main_game/red_light_green_light_level_behaviour.hpp"
#include "navigation/nav.hpp"

namespace Game::Scripts::Behaviours {

void FinishLineBehaviour::OnTriggerEnter(Collider& other) {
    const Ref<CharController> runner = other.Object().Get<CharController>();
    // A player who has lost does not win by tumbling over the line.
    if (!runner || runner->IsWinnerCharacter || (runner->isPlayer() && *GameController::GameOver))
        return;
    // The test for the player comes first, so a bot's arrival never sets _isPlayerIn.
    const bool isPlayerArriving = runner->isPlayer() && !std::exchange(_isPlayerIn, true);
    if (isPlayerArriving || _isSuccess) {
        // This mark makes a second entry return at the top; a bot that arrives while _isSuccess is
        // off goes unmarked.
        runner->IsWinnerCharacter = true;
        runner->SetMarkVisible(false);
    }
    if (isPlayerArriving) {
        Object().GetInParents<RedLightGreenLightLevelBehaviour>()->GameOver();
        Scene::Find<VictimLevelEndController>()->StartLevelEndSequence(0);
        if (const Ref<PanelView> panel = Nav::Panel()->ActivePanelView())
            panel->ClosePanel();
        ProjectileController::Instance->KillAll();
    }
    FinishedChar(other);
}

void FinishLineBehaviour::FinishedChar(Collider& other) {
    other.Object().Get<CharController>()->CharFinished();
}

} // namespace Game::Scripts::Behaviours
