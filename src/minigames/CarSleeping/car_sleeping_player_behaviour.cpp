/*
 * Drives the player's camera moves and the spray can. Drag events steer the can within its limits
 * and start or stop the particles, while the frame update casts a ray from the can and adds spray
 * time to the passenger it hits. The dragging flag links the two, and the input flag holds both
 * back. Camera moves take a callback that runs on arrival, so a caller can chain its next step.
 */
#include "minigames/CarSleeping/car_sleeping_player_behaviour.hpp"

#include "engine/physics/physics.hpp"
#include "engine/platform/input.hpp"
#include "game/input/input_controller.hpp"
#include "minigames/CarSleeping/car_sleeping_enemy_behaviour.hpp"

namespace Game::Minigames::CarSleeping::Scripts {

void CarSleepingPlayerBehaviour::OnCreate() {
    InputController::DragBegin.Add(this, &CarSleepingPlayerBehaviour::OnDragBegin);
    InputController::Dragging.Add(this, &CarSleepingPlayerBehaviour::OnDragging);
    InputController::DragEnd.Add(this, &CarSleepingPlayerBehaviour::OnDragEnd);
    // The starting pose is stored before any camera move, for MoveCameraToInitPosition to return
    // to.
    _initCamPosition = Object().Position();
    _initCamRotation = Object().Rotation();
}

void CarSleepingPlayerBehaviour::OnDestroy() {
    InputController::DragBegin.RemoveAll(this);
    InputController::Dragging.RemoveAll(this);
    InputController::DragEnd.RemoveAll(this);
}

void CarSleepingPlayerBehaviour::FocusTarget(Action onComplete, Vec3 pos) {
    Tween::LookAt(Object(), pos, FocusSeconds).OnComplete(std::move(onComplete));
}

void CarSleepingPlayerBehaviour::MoveCameraPosition(bool firstMove, bool isFrontFirst, Action onComplete) {
    // The second move goes to the seat that the first did not: with isFrontFirst true the first
    // goes to the front and the second to the back, and with false the order is reversed.
    const bool toFront = (firstMove && isFrontFirst) || (!firstMove && !isFrontFirst);
    const Ref<SceneObject> seat = toFront ? _playerFrontSeatTransform : _playerBackSeatTransform;
    MoveRig(seat->Position(), seat->Rotation(), std::move(onComplete));
}

void CarSleepingPlayerBehaviour::MoveCameraToInitPosition(Action rotateCompleted) {
    MoveRig(_initCamPosition, _initCamRotation, std::move(rotateCompleted));
}

void CarSleepingPlayerBehaviour::MoveRig(Vec3 position, Quat rotation, Action onComplete) {
    Tween::Move(Object(), position, SeatSeconds);
    // Both tweens last equally long, so the callback hangs on the rotation alone and is called
    // once.
    Tween::Rotation(Object(), rotation, SeatSeconds).OnComplete(std::move(onComplete));
}

void CarSleepingPlayerBehaviour::OnDragBegin(Vec3 /*start*/) {
    if (!_isInputEnabled)
        return;
    const Vec2 pointer = Input::PointerPosition();
    _mouseReference = {pointer.x, pointer.y, 0};
    StartSpraying();
}

void CarSleepingPlayerBehaviour::StartSpraying() {
    _isDragging = true;
    _spray->SprayParticle()->Play();
}

void CarSleepingPlayerBehaviour::OnDragging(Vec2 pointer, Vec2 movement) {
    if (!_isInputEnabled)
        return;
    if (!_isDragging) {
        // The first move of a drag comes before its beginning, or is the first since the input came on. It goes from
        // where the finger just was: from where the last drag left off, it would push the can a frame's step astray.
        _mouseReference = {pointer.x - movement.x, pointer.y - movement.y, 0};
        StartSpraying();
    }
    const Vec3 at{pointer.x, pointer.y, 0};
    // The reference stays where it was on this return, so slow movements add up until they reach
    // StillPixels instead of being lost.
    if (glm::distance(at, _mouseReference) < StillPixels)
        return;
    // Only the direction of the finger counts, not its speed. A move of (3, 4) pixels becomes
    // (0.6, 0.8), and the can covers the same step as it would for (30, 40).
    _mouseOffset = Normalized(at - _mouseReference);
    const float step = Time::Delta() * _sprayMoveSpeed;
    const Vec3 can = _sprayModel->LocalPosition();
    // Each axis is clamped by itself, so a can at one edge still slides along it; z is kept.
    _sprayModel->SetLocalPosition({std::clamp(can.x + _mouseOffset.x * step, _minPos.x, _maxPos.x),
                                   std::clamp(can.y + _mouseOffset.y * step, _minPos.y, _maxPos.y), can.z});
    _mouseReference = at;
}

void CarSleepingPlayerBehaviour::OnDragEnd() {
    _isDragging = false;
    _spray->SprayParticle()->Stop();
}

void CarSleepingPlayerBehaviour::OnUpdate() {
    if (!_isDragging || !_isInputEnabled)
        return;
    const Ray ray{_rayTransform->Position(), _rayTransform->Forward()};
    const RayHit hit = Physics::Raycast(ray, RayLength, _targetLayer);
    const Ref<CarSleepingEnemyBehaviour> passenger = hit.Get<CarSleepingEnemyBehaviour>();
    // Frame time is what adds up, so the time needed to fall asleep does not depend on the frame
    // rate. CanSleep lets passengers be hit without effect until it is set.
    if (passenger && passenger->CanSleep && !passenger->IsSleeping)
        passenger->IncreaseSleepTime(Time::Delta());
}

} // namespace Game::Minigames::CarSleeping::Scripts
