/*
 * Takes limbs off the player one by one and puts them back on recovery. The wired list stays
 * complete, while a working copy shrinks with each loss; when the copy is empty, the timer is
 * stopped and the player goes down for good until RecoverLimbs refills it. Lost legs are
 * remembered as animator bools, which also decide when the player crawls.
 */
#include "game/main_game/char_dismemberment_controller.hpp"

#include "game/input/haptic_controller.hpp"
#include "game/main_game/player_controller.hpp"
#include "game/main_game/red_light_green_light_level_behaviour.hpp"
#include "game/main_game/timer_controller.hpp"

namespace Game::Scripts::Controllers {

void CharDismembermentController::OnStart() {
    _characterController = Object().Get<PlayerController>();
    _animator = Object().GetInChildren<Animator>();
    // Start scales are recorded while the limbs are whole, since Dismember shrinks them to 0 and
    // RecoverLimbs needs the way back.
    for (Limb& limb : _limbs)
        limb.LimbStartScale = limb.LimbRoot->LocalScale();
    _activeLimbs = _limbs;
}

void CharDismembermentController::RandomDismember() {
    if (_activeLimbs.empty())
        return;
    const auto lost = _activeLimbs.begin() + Random().Int(0, static_cast<int>(_activeLimbs.size()));
    Dismember(*lost);
    // Erased only after Dismember, which reads the element by reference, and before the empty
    // test, so that the nested RandomDismember call from PlayerOutOfLimbs returns at once.
    _activeLimbs.erase(lost);
    if (_activeLimbs.empty()) {
        *TimerController::Timer = false;
        PlayerOutOfLimbs();
    }
}

void CharDismembermentController::Dismember(const Limb& limb) {
    constexpr float PopSpeed = 4.5f;
    constexpr float PopSpin = 9;
    HapticController::Instance()->StartHardHaptic();
    SceneObject& severed = *limb.ExtractedLimb;
    // Moved out of the runner's hierarchy, so that the flying limb no longer follows the body.
    severed.SetParent(Object().Parent());
    severed.SetPosition(limb.LimbRoot->Position()).SetRotation(limb.LimbRoot->Rotation()).SetActive(true);
    // The sign of the local x picks the side: a limb at -0.3 flies to the left, and one at exactly
    // 0 goes straight up.
    const Vec3 outwards = Object().Right() * glm::sign(limb.LimbRoot->LocalPosition().x);
    severed.Get<RigidBody>()->SetVelocity((Axis::Up + outwards * 0.4f) * PopSpeed);
    severed.Get<RigidBody>()->SetSpin(Object().Forward() * PopSpin);
    // Zero scale hides the limb together with whatever hangs below it.
    limb.LimbRoot->SetLocalScale(0);
    limb.BloodParticle->SetActive(true);

    if (limb.LimbType == Limbs::LeftLeg)
        _animator->SetBool(AnimationController::IsLeftLegGone, true);
    if (limb.LimbType == Limbs::RightLeg)
        _animator->SetBool(AnimationController::IsRightLegGone, true);
    // Reads both bools back, so the order in which the legs went does not matter.
    if (_animator->GetBool(AnimationController::IsLeftLegGone) &&
        _animator->GetBool(AnimationController::IsRightLegGone)) {
        _characterController->SetForwardSpeed(_crawlSpeed);
        _bloodTrail->SetActive(true);
    }
}

void CharDismembermentController::PlayerOutOfLimbs() {
    Scene::Find<RedLightGreenLightLevelBehaviour>()->RetryComplete();
    _characterController->RagdollActivate(Axis::Up, 2);
    _characterController->IsDead = true;
    _characterController->GrayOutMaterial();
}

void CharDismembermentController::RecoverLimbs() {
    RecoverAnimation();
    _characterController->IsDead = false;
    _activeLimbs = _limbs;
    for (const Limb& limb : _limbs) {
        limb.LimbRoot->SetLocalScale(limb.LimbStartScale);
        // Back under the runner and hidden. Its place needs no reset, because Dismember sets
        // position and rotation anew.
        limb.ExtractedLimb->SetActive(false).SetParent(Object());
        limb.BloodParticle->SetActive(false);
    }
}

// Restores the gait alone: lost limbs stay lost unless RecoverLimbs is called.
void CharDismembermentController::RecoverAnimation() {
    _animator->SetBool(AnimationController::IsLeftLegGone, false);
    _animator->SetBool(AnimationController::IsRightLegGone, false);
    _characterController->SetDefaultSpeed();
    _bloodTrail->SetActive(false);
}

} // namespace Game::Scripts::Controllers
