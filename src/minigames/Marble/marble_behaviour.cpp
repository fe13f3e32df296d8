/*
 * Carries one marble from the hand to its resting place. `Initialize` arms either the swipe
 * handlers or the toss event, and both paths settle `_currentForce` before they raise `Throw`. The
 * impulses wait until `AddForce` is called. Shortly after that `_tossed` lets the physics step
 * watch for rest, where the zone below decides whether `Landed` follows.
 */
#include "minigames/Marble/marble_behaviour.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/physics/physics.hpp"
#include "game/input/input_controller.hpp"
#include "minigames/Marble/animation_events.hpp"
#include "minigames/Marble/camera_controller.hpp"
#include "minigames/Marble/ground_behaviours.hpp"

namespace Game::Minigames::MarbleGame::Scripts::Behaviours {

using Controllers::AnimationEvents;
using Controllers::CameraController;
using Controllers::Cameras;
using ::MarbleGame::Scripts::Behaviours::GroundBehaviours;

void MarbleBehaviour::Initialize() {
    if (_owner == MarbleOwner::Player) {
        _isPressed = false;
        InputController::PointerDown.Add(this, &MarbleBehaviour::OnPointerDown);
        InputController::PointerUp.Add(this, &MarbleBehaviour::OnPointerUp);
        InputController::Dragging.Add(this, &MarbleBehaviour::OnDragging);
        return;
    }
    Run(SwingArm());
    AnimationEvents::Tossed.Add(this, &MarbleBehaviour::OnToss);
}

Routine MarbleBehaviour::SwingArm() {
    co_await GameSeconds(SwingDelaySeconds);
    HandlAnim.Raise();
}

void MarbleBehaviour::OnPointerDown(Vec2 pointer) {
    // With the handler gone after the first press, a later press cannot move the start point or
    // reset the force.
    InputController::PointerDown.Remove(this, &MarbleBehaviour::OnPointerDown);
    _isPressed = true;
    _initialInputPos = pointer;
    _currentForce = _minForce;
}

void MarbleBehaviour::OnDragging(Vec2 pointer, Vec2 /*movement*/) {
    // A press that began before the marble was in the hand has no start to measure from.
    if (!_isPressed)
        return;
    const float rise = pointer.y - _initialInputPos.y;
    // With a minimum of 10, a maximum of 30 and a range of 200, a rise of 100 gives 20 and a rise
    // of 400 gives 50. A drag back to the start or below it keeps the last force computed.
    if (rise > 0)
        _currentForce = _minForce + rise / _maxInputRangeToMaximizeForce * (_maxForce - _minForce);
}

void MarbleBehaviour::OnPointerUp() {
    if (!_isPressed)
        return;
    StopListening();
    Throw.Raise();
}

void MarbleBehaviour::StopListening() {
    InputController::PointerDown.RemoveAll(this);
    InputController::PointerUp.RemoveAll(this);
    InputController::Dragging.RemoveAll(this);
}

void MarbleBehaviour::OnToss() {
    // `Tossed` is shared by all marbles, so this one lets go before it throws; the next flick
    // belongs to the next marble.
    AnimationEvents::Tossed.Remove(this, &MarbleBehaviour::OnToss);
    const bool isFast = Random().Int(0, 100) < FastThrowsInHundred;
    _currentForce =
        isFast ? Random().Float(_minFastForce, _maxFastForce) : Random().Float(_minSlowForce, _maxSlowForce);
    Throw.Raise();
}

void MarbleBehaviour::AddForce() {
    // This comes before the impulses, because a kinematic body does not respond to them.
    _rigidbody->SetKinematic(false);
    _rigidbody->AddImpulse(Axis::Forward * _currentForce + Random().InsideUnitSphere() * Scatter);
    // A force of 1000 lifts by 20, and the scatter adds up to 100 in a random direction.
    _rigidbody->AddImpulse(Axis::Up * (_currentForce / LiftShare) + Random().InsideUnitSphere() * Scatter);
    _rigidbody->AddTorqueImpulse(Object().Right() * Spin);
    if (_owner == MarbleOwner::OtherGuy)
        _rigidbody->AddImpulse(Axis::Up * (_currentForce / LiftShare) + Random().InsideUnitSphere() * OpponentScatter);
    // Watched from the first step, a marble not yet up to speed could pass for one at rest.
    CoroutineController::DoAfterGivenTime(WatchDelaySeconds, {this, &MarbleBehaviour::StartWatching});
}

void MarbleBehaviour::OnFixedUpdate() {
    if (!_tossed || glm::dot(_rigidbody->Velocity(), _rigidbody->Velocity()) >= RestSquaredSpeed)
        return;
    const RayHit hit = Physics::Raycast({Object().Position(), -Axis::Up}, ZoneRayLength, _rewardGroundLayer);
    const Ref<GroundBehaviours> zone = hit.Get<GroundBehaviours>();
    // Without a zone below, `_tossed` stays set and the next physics step looks again.
    if (!zone)
        return;
    const bool counts = zone->MarbleAdd(_owner);
    if (_owner == MarbleOwner::Player)
        CameraController::Instance()->SelectCam(Cameras::TopCam);
    // The sand holds a marble where it was found at rest, so that it lies where it was counted; another marble can
    // still knock it on.
    _rigidbody->SetVelocity({});
    _rigidbody->SetSpin({});
    if (const Ref<ParticleSystem> puff = Object().GetInChildren<ParticleSystem>())
        puff->Play();
    if (counts)
        Landed.Raise();
    // Clearing the flag keeps a marble that is knocked on later from being counted twice.
    _tossed = false;
    SetEnabled(false);
}

void MarbleBehaviour::OnDisable() {
    AnimationEvents::Tossed.Remove(this, &MarbleBehaviour::OnToss);
}

} // namespace Game::Minigames::MarbleGame::Scripts::Behaviours
