/*
 * Tosses the tile with a jump tween and a turn tween that start together, after making its body
 * kinematic; their completion hands it back to physics. A flip and a shake share this path and
 * differ in height, angles and effect. The pose stored at creation is what ResetPosition restores.
 */
#include "minigames/SlapGame/flip_tile_behaviour.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {
namespace {

constexpr float LiftMetres = 0.05f;
constexpr float JumpSeconds = 0.5f;
constexpr float TurnSeconds = 0.4f;

} // namespace

void FlipTileBehaviour::OnCreate() {
    _startPos = Object().Position();
    _startRot = Object().Rotation();
    _rb = Object().Get<RigidBody>();
}

void FlipTileBehaviour::FlipTile() {
    Toss(1, {-180, Random().Float(-360, 360), 0});
    if (_flipEffect)
        _flipEffect->Play();
}

void FlipTileBehaviour::ShakeTile() {
    Toss(0.1f, {-10, Random().Float(-20, 20), 0});
}

void FlipTileBehaviour::Toss(float jumpHeight, Vec3 endDegrees) {
    // A tile that was left free by an earlier throw would gather speed while the tweens carry it.
    _rb->SetKinematic(true);
    // Measured from where the tile lies now, not from its stored start.
    Tween::Jump(Object(), Object().Position() + Axis::Up * LiftMetres, jumpHeight, 1, JumpSeconds)
        .OnComplete(this, &FlipTileBehaviour::SetFree);
    Tween::LocalRotation(Object(), endDegrees, TurnSeconds, Turn::Full)
        .Ease(Ease::Linear)
        .OnComplete(this, &FlipTileBehaviour::SetFree);
}

void FlipTileBehaviour::SetFree() {
    _rb->SetKinematic(false);
}

void FlipTileBehaviour::ResetPosition() {
    Object().SetPosition(_startPos).SetRotation(_startRot);
}

} // namespace Game::Minigames::SlapMiniGame::Scripts
