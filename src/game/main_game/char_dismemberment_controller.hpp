#pragma once

#include "engine/animation/animator.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Controllers {

class PlayerController;

enum class Limbs { RightArm, LeftArm, RightLeg, LeftLeg };

struct Limb {
    Limbs LimbType;
    /// The limb on the body.
    Ref<SceneObject> LimbRoot;
    /// The limb once it is off: hidden until then, and with a rigid body.
    Ref<SceneObject> ExtractedLimb;
    Ref<SceneObject> BloodParticle;
    Vec3 LimbStartScale{1};
};

struct DismembermentValues {
    std::vector<Limb> _limbs;
    Ref<SceneObject> _bloodTrail;
    /// Metres a second, without legs.
    float _crawlSpeed = 2.5f;
};

/// The player's four limbs: each fall costs one, and the last ends the run.
class CharDismembermentController : public Behaviour, public Wired<DismembermentValues> {
public:
    void RandomDismember();
    void Dismember(const Limb& limb);
    void PlayerOutOfLimbs();
    void RecoverLimbs();
    void RecoverAnimation();

private:
    void OnStart() override;

    std::vector<Limb> _activeLimbs;
    Ref<Animator> _animator;
    Ref<PlayerController> _characterController;
};

} // namespace Game::Scripts::Controllers
