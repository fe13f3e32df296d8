/*
 * Switches the tile between two states: kinematic at the pose recorded on creation, and moved by
 * physics after a throw.
 */
#include "minigames/SlapGame/throwing_tile_behaviour.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {

void ThrowingTileBehaviour::OnCreate() {
    _startParent = Object().Parent();
    _startLocalPos = Object().LocalPosition();
    _startLocalRot = Object().LocalRotation();
    _rb = Object().Get<RigidBody>();
}

void ThrowingTileBehaviour::ThrowToTarget(Vec3 position) {
    // A kinematic body does not respond to forces, so it is freed first. Normalising keeps the
    // push equally strong at any distance.
    _rb->SetKinematic(false);
    _rb->AddForce(Normalized(position - Object().Position()) * _throwPower);
}

void ThrowingTileBehaviour::ResetPosition() {
    _rb->SetKinematic(true);
    // The parent comes first, because the recorded pose is relative to it.
    Object().SetParent(_startParent, Keep::LocalPose);
    Object().SetLocalPosition(_startLocalPos).SetLocalRotation(_startLocalRot);
}

void ThrowingTileBehaviour::OnCollisionEnter(Collider& other) {
    if (other.Object().Tag() == TileTag || other.Object().Tag() == GroundTag)
        TileHit.Raise();
}

} // namespace Game::Minigames::SlapMiniGame::Scripts
