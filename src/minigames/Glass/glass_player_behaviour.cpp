/*
 * Moves one avatar over the bridge, and drops it into the water when a panel fails. `Jump` starts
 * a leap, whose end calls `OnComplete`; from there either dust plays or the fall begins, and 2.5 s
 * later `Die` freezes the body and may ask for a replacement. The dust and splash effects come
 * through setters, which have to be called before the first jump.
 */
#include "minigames/Glass/glass_player_behaviour.hpp"

#include "engine/physics/collider.hpp"
#include "game/main_game/timer_controller.hpp"
#include "minigames/Glass/glass_player_controller.hpp"

namespace Game::Minigames::GlassStepping::Scripts {

using Avatar = GlassPlayerBehaviour;

void Avatar::OnCreate() {
    Animator = Object().GetInChildren<Engine::Animator>();
    _bodies = _hips->GetAllInChildren<RigidBody>();
    _limbs = _hips->GetAllInChildren<Collider>();
}

void Avatar::Initialize(Ref<VirtualCamera> cam, Vec3 /*offset*/) {
    _cam = cam;
    _jumpedGlasses.clear();
}

void Avatar::Jump(Ref<GlassBehaviour> glass) {
    CoroutineController::DoAfterGivenTime(DustDelaySeconds, {this, &Avatar::PlayDustFx});
    // A panel already jumped onto gives the dust but no second leap, so it cannot count twice
    // towards `BridgePairs`.
    if (std::ranges::find(_jumpedGlasses, glass) != _jumpedGlasses.end())
        return;
    Animator->SetTrigger("Jump1");
    _jumpedGlasses.push_back(glass);
    const int jumped = static_cast<int>(_jumpedGlasses.size());
    // The list belongs to this avatar, so each new one counts from zero. A false sixth panel
    // leaves the countdown running.
    if (jumped == BridgePairs && glass->IsCorrectGlass())
        *TimerController::Timer = false;
    else if (jumped == 1)
        *TimerController::Timer = true;
    Leap(glass->PlayerJumpPoint()->Position(), {this, [this, glass] { OnComplete(glass); }});
}

void Avatar::Jump(Ref<SceneObject> target, Action onComplete) {
    CoroutineController::DoAfterGivenTime(DustDelaySeconds, {this, &Avatar::PlayDustFx});
    Animator->SetTrigger("Jump1");
    Leap(target->Position(), std::move(onComplete));
}

void Avatar::Leap(Vec3 to, Action onLanded) {
    // Taking the avatar's own height keeps it upright while it turns.
    const Vec3 facing{to.x, Object().Position().y, to.z};
    // Turn and jump take 0.15 + 0.7 = 0.85 s, so the dust at 0.2 s comes just after take-off.
    Tween::Sequence(Object())
        .Append(Tween::LookAt(Object(), facing, TurnSeconds))
        .Append(Tween::Jump(Object(), to, JumpHeight, 1, JumpSeconds))
        .OnComplete(std::move(onLanded));
}

void Avatar::KillTweens() {
    Tween::Kill(Object());
}

void Avatar::OnComplete(Ref<GlassBehaviour> glass) {
    // The panel goes first, so that a false one has given way before the body drops.
    glass->ChooseGlass();
    if (glass->IsCorrectGlass())
        PlayDustFx();
    else
        Fall();
}

void Avatar::Fall() {
    _hasFallen = true;
    _cam->aimOffset = {};
    _cam->follow = _hips;
    _cam->lookAt = _hips;
    GlassPlayerController::Instance()->ChangeCamOffset(true);
    // An enabled animator would go on posing the bones against the physics.
    Animator->SetEnabled(false);
    ActivateRagdoll(true);
    CoroutineController::DoAfterGivenTime(DieDelaySeconds, {this, &Avatar::Die});
}

void Avatar::Die() {
    IsDead = true;
    ActivateRagdoll(false);
    // An avatar that a second chance has already replaced brings no other.
    const Ref<GlassPlayerController> avatars = GlassPlayerController::Instance();
    if (avatars->CurrentPlayer == this)
        avatars->RespawnNewPlayer(false);
}

void Avatar::ActivateRagdoll(bool state) {
    for (const Ref<RigidBody>& body : _bodies)
        body->SetKinematic(!state);
    // Solid only once it falls: a standing avatar is not in the way of taps, and the fallen pile up in the water.
    if (state) {
        for (const Ref<Collider>& limb : _limbs)
            limb->SetEnabled(true);
    }
}

void Avatar::GameEnd(Vec3 startPoint) {
    _cam->follow = nullptr;
    _cam->lookAt = nullptr;
    PlayDustFx();
    Animator->SetBool("Walk", true);
    Tween::LookAt(Object(), {startPoint.x, Object().Position().y, startPoint.z}, TurnSeconds);
}

void Avatar::PlayDustFx() {
    const Vec3 hips = _hips->Position();
    _dustFx->Object().SetPosition({hips.x, Object().Position().y, hips.z});
    _dustFx->Play();
}

void Avatar::PlayWaterSplashFx() {
    // Several limbs can enter the water, but `exchange` returns false only for the first, so one
    // splash plays.
    if (std::exchange(_playerHitGround, true))
        return;
    _waterSplashFx->Object().SetPosition(_hips->Position());
    _waterSplashFx->Play();
    _cam->follow = nullptr;
    _cam->lookAt = nullptr;
}

void GroundController::OnTriggerEnter(Collider& other) {
    // The trigger reports a single collider, so the avatar is looked up among its parents;
    // anything without one is ignored.
    if (const Ref<GlassPlayerBehaviour> avatar = other.Object().GetInParents<GlassPlayerBehaviour>())
        avatar->PlayWaterSplashFx();
}

} // namespace Game::Minigames::GlassStepping::Scripts
