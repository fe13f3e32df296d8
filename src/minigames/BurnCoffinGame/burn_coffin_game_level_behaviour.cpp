/*
 * Runs the start and end of the level: it shows the drag tutorial, ends it at the first press, and
 * completes the level as won one second after the coffin behaviour reports success.
 */
#include "minigames/BurnCoffinGame/burn_coffin_game_level_behaviour.hpp"

#include "game/input/input_controller.hpp"
#include "game/tutorials/tutorial_controller.hpp"

namespace Game::Minigames::BurnCoffinGame::Scripts::Behaviours {

void BurnCoffinGameLevelBehaviour::OnEnable() {
    InputController::PointerDown.Add(this, &BurnCoffinGameLevelBehaviour::OnFirstPress);
    _burnCoffinGameCoffinBehaviour->GameSucceed.Add(this, &BurnCoffinGameLevelBehaviour::OnLevelComplete);
    TutorialController::Instance()->Play(TutorialType::Drag, {}, "DRAG TO BURN", 1);
}

void BurnCoffinGameLevelBehaviour::OnDisable() {
    InputController::PointerDown.Remove(this, &BurnCoffinGameLevelBehaviour::OnFirstPress);
    if (_burnCoffinGameCoffinBehaviour)
        _burnCoffinGameCoffinBehaviour->GameSucceed.Remove(this, &BurnCoffinGameLevelBehaviour::OnLevelComplete);
}

void BurnCoffinGameLevelBehaviour::OnFirstPress() {
    // Removing itself makes this a one-time handler, so later presses leave the tutorial
    // controller alone. The removal in OnDisable covers a level left without a press.
    InputController::PointerDown.Remove(this, &BurnCoffinGameLevelBehaviour::OnFirstPress);
    TutorialController::Instance()->StopActiveTutorial();
}

void BurnCoffinGameLevelBehaviour::OnLevelComplete() {
    Complete(true, WinDelaySeconds);
}

} // namespace Game::Minigames::BurnCoffinGame::Scripts::Behaviours
