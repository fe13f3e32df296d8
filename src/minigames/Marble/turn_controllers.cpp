/*
 * Passes the turn back and forth between the two sides through a pair of static events. When a
 * side's marble lands, its OnTurnOver raises its own TurnOver, which runs the other side's
 * ActivateTurn and lets that side throw. A side listens for the other's event only while it waits.
 */
#include "game/tutorials/tutorial_controller.hpp"
#include "minigames/Marble/camera_controller.hpp"
#include "minigames/Marble/marble_player_controller.hpp"
#include "minigames/Marble/other_guy_controller.hpp"

namespace Game::Minigames::MarbleGame::Scripts {

using Controllers::CameraController;
using Controllers::Cameras;

void Behaviours::MarblePlayerController::OnStart() {
    _marbleController->Landed.Add(this, &MarblePlayerController::OnTurnOver);
    _marbleController->SetTossPoint();
    Controllers::OtherGuyController::TurnOver.Add(this, &MarblePlayerController::ActivateTurn);
}

void Behaviours::MarblePlayerController::ActivateTurn() {
    CameraController::Instance()->SelectCam(Cameras::PlayerCam);
    // Pairs with the Add in OnTurnOver, so that subscriptions do not pile up from round to round.
    Controllers::OtherGuyController::TurnOver.Remove(this, &MarblePlayerController::ActivateTurn);
    _marbleController->TurnActive = true;
}

void Behaviours::MarblePlayerController::OnTurnOver() {
    // Listens again before handing over, so that the opponent's next TurnOver cannot be missed.
    Controllers::OtherGuyController::TurnOver.Add(this, &MarblePlayerController::ActivateTurn);
    TurnOver.Raise();
}

void Controllers::OtherGuyController::OnStart() {
    _marbleController->Landed.Add(this, &OtherGuyController::OnTurnOver);
    Behaviours::MarblePlayerController::TurnOver.Add(this, &OtherGuyController::ActivateTurn);
}

void Controllers::OtherGuyController::OnEnable() {
    MarbleBehaviour::HandlAnim.Add(this, &OtherGuyController::HandleAnimPlay);
}

void Controllers::OtherGuyController::OnDisable() {
    MarbleBehaviour::HandlAnim.Remove(this, &OtherGuyController::HandleAnimPlay);
    _marbleController->Landed.Remove(this, &OtherGuyController::OnTurnOver);
    // The event is static and outlives this object, so the subscription is dropped here whether or
    // not the opponent is waiting for its turn.
    Behaviours::MarblePlayerController::TurnOver.RemoveAll(this);
}

void Controllers::OtherGuyController::ActivateTurn() {
    Behaviours::MarblePlayerController::TurnOver.Remove(this, &OtherGuyController::ActivateTurn);
    _marbleController->TurnActive = true;
}

void Controllers::OtherGuyController::OnTurnOver() {
    Behaviours::MarblePlayerController::TurnOver.Add(this, &OtherGuyController::ActivateTurn);
    // The hint waits a second, but TurnOver goes out at once, so the player's camera and turn are
    // already active when it shows.
    CoroutineController::DoAfterGivenTime(HintDelaySeconds, {this, &OtherGuyController::PlayHint});
    TurnOver.Raise();
}

void Controllers::OtherGuyController::PlayHint() {
    TutorialController::Instance()->Play(TutorialType::Swipe, {}, "Swipe To Throw", 1);
}

// The trigger takes the animator from Ready to Toss, which returns to Ready without another
// trigger.
void Controllers::OtherGuyController::HandleAnimPlay() {
    _handleAnimator->SetTrigger("Throw");
}

} // namespace Game::Minigames::MarbleGame::Scripts
