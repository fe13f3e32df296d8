#include "game/main_game/ragdoll_controller.hpp"

namespace Game::Scripts::Controllers {

void RagdollController::OnCreate() {
    _animator = Object().GetInChildren<Animator>();
    _characterRbs = _hips->GetAllInChildren<RigidBody>();
    _colliders = _hips->GetAllInChildren<Collider>();
}

void RagdollController::EnableRagdollDeath(Vec3 forceDir, float forceMultiplier) {
    // Without a jolt that grows with height, a figure that stood still would sink onto its knees and stay there.
    constexpr float ToppleRadiansPerSecond = 2;
    SetLimp(true);
    for (const Ref<RigidBody>& body : _characterRbs)
        body->SetVelocity(-Object().Forward() * (body->Object().Position().y - Object().Position().y) *
                          ToppleRadiansPerSecond);
    Run(Push(forceDir * forceMultiplier));
}

Routine RagdollController::Push(Vec3 velocity) {
    co_await GameSeconds(0.05f);
    if (_isPlayer) {
        co_await RealSeconds(1);
        PositionCorrection();
        co_return;
    }
    for (const Ref<RigidBody>& body : _characterRbs)
        body->AddVelocity(velocity);
}

void RagdollController::SetLimp(bool isLimp) {
    ToggleColliders(isLimp);
    _animator->SetEnabled(!isLimp);
    for (const Ref<RigidBody>& body : _characterRbs)
        body->SetKinematic(!isLimp);
}

void RagdollController::PositionCorrection() {
    // Free bodies stay where they are in the world while their parent moves.
    const Vec3 hips = _hips->Position();
    Tween::Move(Object(), {hips.x, Object().Position().y, hips.z}, 0.5f);
}

void RagdollController::ToggleColliders(bool on) {
    for (const Ref<Collider>& collider : _colliders)
        collider->SetEnabled(on);
}

} // namespace Game::Scripts::Controllers
