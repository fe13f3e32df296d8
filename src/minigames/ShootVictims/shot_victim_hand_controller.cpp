/*
 * Adds each drag step to the hand's pitch and yaw and clamps both, then repeats the sum from the
 * result to get the camera's angles. The tutorial hint runs from creation to the first press.
 * Completing the level removes the handlers, so later drags no longer turn the view.
 */
#include "minigames/ShootVictims/shot_victim_hand_controller.hpp"

#include "game/flow/level_behaviour.hpp"
#include "game/input/input_controller.hpp"
#include "game/tutorials/tutorial_controller.hpp"

namespace Game::Minigames::ShootVictims::Scripts::Controllers {

void ShotVictimHandController::OnCreate() {
    TutorialController::Instance()->Play(TutorialType::Drag, {}, HintText, 1);
}

void ShotVictimHandController::OnEnable() {
    InputController::Dragging.Add(this, &ShotVictimHandController::OnDragging);
    LevelBehaviour::Completed.Add(this, &ShotVictimHandController::OnLevelCompleted);
    InputController::PointerDown.Add(this, &ShotVictimHandController::OnFirstPointerDown);
}

void ShotVictimHandController::OnDisable() {
    Unsubscribe();
}

// Runs on completion and again on disable, so a handler may already be gone when it is removed
// here.
void ShotVictimHandController::Unsubscribe() {
    InputController::Dragging.Remove(this, &ShotVictimHandController::OnDragging);
    LevelBehaviour::Completed.Remove(this, &ShotVictimHandController::OnLevelCompleted);
    InputController::PointerDown.Remove(this, &ShotVictimHandController::OnFirstPointerDown);
}

void ShotVictimHandController::OnFirstPointerDown() {
    InputController::PointerDown.Remove(this, &ShotVictimHandController::OnFirstPointerDown);
    TutorialController::Instance()->StopActiveTutorial();
}

Vec3 ShotVictimHandController::TurnedBy(Vec3 angles, Vec2 delta, float step) const {
    // The transform gives angles back in [0, 360): a hair left of straight ahead must read as a hair below 0.
    const float pitch = SignedAngle(angles.x) - delta.y * step;
    // A yaw of 350 reads as -10, so a delta.x of 10 at 0.5 degrees a pixel gives -5. Left
    // unsigned, 355 would be clamped to the right-hand limit of 45.
    const float yaw = SignedAngle(angles.y) + delta.x * step;
    return {std::clamp(pitch, _xMinAngle, _xMaxAngle), std::clamp(yaw, _yMinAngle, _yMaxAngle), 0};
}

void ShotVictimHandController::OnDragging(Vec2 /*position*/, Vec2 delta) {
    _xDirection = delta.y;
    _yDirection = delta.x;
    const float step = _rotateSpeed * InputController::DragSeconds;
    const Vec3 hand = TurnedBy(_hand->LocalEuler(), delta, step);
    _hand->SetLocalEuler(hand);
    // Starts from the hand's new angles, not the camera's own, so the lead can't build up: a 5
    // degree step from 0 puts the hand at 5 and the camera at 10. At a limit the two meet.
    _cam->SetLocalEuler(TurnedBy(hand, delta, step));
}

} // namespace Game::Minigames::ShootVictims::Scripts::Controllers
