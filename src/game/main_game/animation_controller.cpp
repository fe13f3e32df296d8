/*
 * Keeps one animator bool set at a time for the runner's current state, and lifts the rig while a
 * runner with a missing leg moves. Root motion reported by the animator drives that lift, and
 * leaving the running state drops the rig back to zero height.
 */
#include "game/main_game/animation_controller.hpp"

#include "art/clips.hpp"

namespace Game::Scripts::Controllers {

// Subscribes only when both the animator and the rig exist, which is why OnRootMoved uses them
// unchecked.
void AnimationController::OnCreate() {
    _animator = Object().GetInChildren<Animator>();
    if (_animator && _rigRoot)
        _animator->RootMoved.Add(this, &AnimationController::OnRootMoved);
}

void AnimationController::StartAnimation(ParameterId id) {
    if (!_animator)
        return;
    // A moving runner asks for running every frame, so a reset here would cancel the hop each
    // time.
    if (id != IsRunningId)
        ResetRigHeight();
    // The old bool is cleared first; when both are the same, the reverse order would leave it
    // false.
    _animator->SetBool(std::exchange(_currentAnimationHash, id), false);
    _animator->SetBool(id, true);
}

void AnimationController::StartIdle() {
    // A bot asks again at each look at the light, and must not twitch from one pose to the next while it stands.
    if (_animator && !_animator->GetBool(IsIdle))
        _animator->SetInt(IdleIndex, Random().Int(0, _idleAnimAmount));
    StartAnimation(IsIdle);
}

void AnimationController::StartRunning() {
    if (_animator)
        _animator->SetBool(IsIdle, false);
    StartAnimation(IsRunningId);
}

void AnimationController::TriggerGetUp() {
    if (_animator)
        _animator->SetTrigger(GetUp);
}

void AnimationController::ResetRigHeight() {
    _isJumpStarted = false;
    if (_rigRoot)
        _rigRoot->SetLocalPosition(_rigRoot->LocalPosition() * Vec3{1, 0, 1});
}

void AnimationController::OnRootMoved(Vec3 moved) {
    const bool isLame = _animator->GetBool(IsLeftLegGone) || _animator->GetBool(IsRightLegGone);
    if (!isLame || !_animator->GetBool(IsRunningId))
        return ResetRigHeight();
    if (_trailFx)
        _trailFx->SetActive(false);
    // Only the first step of a hop adds the take-off lift. Later steps add twice the root's rise,
    // so 0.1 lifts the rig by 0.2.
    const float takeOff = std::exchange(_isJumpStarted, true) ? 0 : Clips::LimpLift;
    _rigRoot->SetLocalPosition(_rigRoot->LocalPosition() + Axis::Up * (takeOff + 2 * moved.y));
}

} // namespace Game::Scripts::Controllers
