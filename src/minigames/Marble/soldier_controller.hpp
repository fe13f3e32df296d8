#pragma once

#include "engine/animation/animator.hpp"
#include "game/game.hpp"
#include "minigames/Marble/marble_owner.hpp"

namespace MarbleGame::Scripts::Controllers {

using namespace Game;
using Game::Minigames::MarbleGame::Scripts::Behaviours::MarbleOwner;

/// The limbs that can point at something.
enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

struct MarbleSoldierValues {
    bool _setRotation = true;
    AvatarIKGoal _avatarIKGoal = AvatarIKGoal::RightHand;
    /// Of pointing and of looking, from 0 to 1.
    float _ikWeight = 1;
    Ref<SceneObject> SoldierHead;
    /// The muzzle flash, which goes off when it is shown.
    Ref<SceneObject> _muzzle;
    Ref<SceneObject> _player;
    Ref<SceneObject> _otherGuy;
    /// The limb of `_avatarIKGoal` and the way its elbow bends.
    Ref<SceneObject> _ikEnd;
    Vec3 _ikBend{1, 0, 0};
};

/// The armed guard who watches the duel with his gun on one of the two and shoots the loser.
class SoldierController : public Behaviour, public Wired<MarbleSoldierValues> {
public:
    static constexpr float ShotSeconds = 2.8f;
    static constexpr float FallSeconds = 0.1f;
    static constexpr float CompleteDelaySeconds = 1;

    Ref<SceneObject> Target() const { return _target; }
    Ref<SceneObject> Head() const { return SoldierHead; }
    /// Turns on the loser and fires.
    void AttackAnimator(MarbleOwner loser);

private:
    void OnStart() override;
    void OnIk();
    void Fire();
    void ShootPlayer();

    Ref<Animator> _animator;
    Ref<SceneObject> _target;
    MarbleOwner _loser = MarbleOwner::Player;
};

} // namespace MarbleGame::Scripts::Controllers
