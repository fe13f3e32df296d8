#pragma once

#include "engine/animation/animator.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Controllers {

struct AnimationValues {
    int _idleAnimAmount = 7;
    /// Lifted while the runner hops or crawls. Both may be left empty.
    Ref<SceneObject> _rigRoot;
    Ref<SceneObject> _trailFx;
};

/// Drives the animator of a runner, on its object or below.
class AnimationController : public Behaviour, public Wired<AnimationValues> {
public:
    static constexpr ParameterId IsIdle{"IsIdle"};
    static constexpr ParameterId IsRunningId{"IsRunning"};
    static constexpr ParameterId IsVictory{"IsVictory"};
    static constexpr ParameterId IsDancing{"IsDancing"};
    static constexpr ParameterId GetUp{"TriggerGetUp"};
    static constexpr ParameterId IdleIndex{"IdleIndex"};
    static constexpr ParameterId IsLeftLegGone{"IsLeftLegGone"};
    static constexpr ParameterId IsRightLegGone{"IsRightLegGone"};

    void StartIdle();
    void StartRunning();
    void StartDancing() { StartAnimation(IsDancing); }
    void StartVictory() { StartAnimation(IsVictory); }
    void TriggerGetUp();
    /// Sets that bool, and clears the one that was set before.
    void StartAnimation(ParameterId id);
    void ResetRigHeight();

private:
    void OnCreate() override;
    void OnDisable() override { ResetRigHeight(); }
    void OnRootMoved(Vec3 moved);

    Ref<Animator> _animator;
    ParameterId _currentAnimationHash = IsIdle;
    bool _isJumpStarted = false;
};

} // namespace Game::Scripts::Controllers
