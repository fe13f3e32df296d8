/*
 * Keeps all the rigid bodies below this object kinematic, at twice their mass, until the last slap
 * frees them and, a moment later, hurls them up, sideways and backwards.
 */
#include "minigames/SlapGame/slap_game_rag_doll_controller.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {

void SlapGameRagDollController::OnCreate() {
    _ragDollRbs = Object().GetAllInChildren<RigidBody>(Inactive::Include);
    for (const Ref<RigidBody>& body : _ragDollRbs) {
        body->SetKinematic(true);
        body->SetMass(body->Mass() * 2);
    }
}

void SlapGameRagDollController::ActivateRagDollLastSlap() {
    for (const Ref<RigidBody>& body : _ragDollRbs)
        body->SetKinematic(false);
    Run(KnockOver());
}

Routine SlapGameRagDollController::KnockOver() {
    co_await RealSeconds(0.05f);
    const SceneObject& self = Object();
    const Vec3 impulse = 12.0f * self.Up() + 3.0f * self.Right() - 12.0f * self.Forward();
    // A hit part that is also in the list gets three shares in all: 24 + 12 = 36 upwards against
    // 12 for the others.
    _hitPart->AddImpulse(2.0f * impulse);
    for (const Ref<RigidBody>& body : _ragDollRbs)
        body->AddImpulse(impulse);
}

} // namespace Game::Minigames::SlapMiniGame::Scripts
