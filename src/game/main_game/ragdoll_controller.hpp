#pragma once

#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Controllers {

struct RagdollValues {
    /// The player is not pushed, and its object is moved to where its body fell.
    bool _isPlayer = false;
    /// The root of the ragdoll.
    Ref<SceneObject> _hips;
};

/// Lets the figure on or below its object fall limp, and stand again.
class RagdollController : public Behaviour, public Wired<RagdollValues> {
public:
    void EnableRagdollDeath(Vec3 forceDir, float forceMultiplier);
    void DisableRagdollDeath() { SetLimp(false); }
    void PositionCorrection();
    void ToggleColliders(bool on);

private:
    void OnCreate() override;
    void SetLimp(bool isLimp);
    Routine Push(Vec3 velocity);

    Ref<Animator> _animator;
    std::vector<Ref<RigidBody>> _characterRbs;
    std::vector<Ref<Collider>> _colliders;
};

} // namespace Game::Scripts::Controllers
