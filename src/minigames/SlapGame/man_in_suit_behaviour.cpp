/*
 * Plays the man's moves by blending the hand rig's weight and setting triggers on the rig's
 * animator, with short routines for what comes later. Slap doesn't blend the rig in itself, so
 * SlapHandSteady has to come first.
 */
#include "minigames/SlapGame/man_in_suit_behaviour.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {
namespace {

constexpr float PayOutSeconds = 0.7f;
constexpr float FallSeconds = 0.1f;

} // namespace

void ManInSuitBehaviour::OnCreate() {
    ToggleHandRig(false);
    _ragDollController = Object().Get<SlapGameRagDollController>();
}

void ManInSuitBehaviour::ToggleHandRig(bool on) {
    const Ref<HandRigConstraint> rig = _handRig;
    // Drops a blend still under way, so that two tweens don't pull at one weight. The new blend
    // reads the weight reached so far: cut off at 0.3, it goes on from 0.3.
    Tween::Kill(rig);
    Tween::Value(
        rig, [rig] { return rig->weight; }, [rig](float weight) { rig->weight = weight; }, on ? 1.0f : 0.0f,
        RigBlendSeconds);
}

void ManInSuitBehaviour::SlapHandSteady() {
    ToggleHandRig(true);
    _handRigAnimator->SetTrigger(_steady);
}

void ManInSuitBehaviour::Slap() {
    _handRigAnimator->SetTrigger(_slap);
}

void ManInSuitBehaviour::GiveMoney() {
    ToggleHandRig(true);
    _handRigAnimator->SetTrigger(_giveMoney);
    Run(PayOut());
}

Routine ManInSuitBehaviour::PayOut() {
    co_await RealSeconds(PayOutSeconds);
    // Off first, so that the blast goes off again on a second pay-out.
    _moneyBlast->SetActive(false);
    _moneyBlast->SetActive(true);
}

void ManInSuitBehaviour::GetSlapped(bool isLastThrow) {
    ToggleHandRig(true);
    _handRigAnimator->SetTrigger(_getSlap);
    if (_slapEffect)
        _slapEffect->Play();
    if (isLastThrow)
        Run(FallOver());
}

Routine ManInSuitBehaviour::FallOver() {
    co_await RealSeconds(FallSeconds);
    ToggleHandRig(false);
    // Goes off before the rag doll starts, so that no animated pose competes with the physics.
    _animator->SetEnabled(false);
    _ragDollController->ActivateRagDollLastSlap();
}

} // namespace Game::Minigames::SlapMiniGame::Scripts
