#pragma once

#include "engine/animation/animator.hpp"
#include "game/game.hpp"

namespace Game::Minigames::CountMirel::Scripts::Controllers {

/// Each name is also the animator trigger that selects it.
enum class AnimationType { Idle, Run, Victory, FlyingBackDeath };

std::string_view TriggerOf(AnimationType type);

struct CountMirelAnimationValues {
    Ref<Animator> _characterAnimator;
    /// Played whenever the component is enabled, as when a runner comes out of the pool.
    AnimationType _startingAnimationType = AnimationType::Idle;
};

/// Switches a runner, of the crowd or of an enemy group, between its few animations.
class CountMirelAnimationController : public Behaviour, public Wired<CountMirelAnimationValues> {
public:
    void PlayAnimation(AnimationType type);
    /// Cuts to the state of that name.
    void PlayAnimation(std::string_view state);
    /// How far the current state of the first layer has played, in runs of its clip; 0 without an animator.
    float GetAnimTime() const;
    AnimationType CurrentAnimation() const { return _currentAnim; }

private:
    void OnEnable() override { PlayAnimation(_startingAnimationType); }

    AnimationType _currentAnim = AnimationType::Idle;
};

} // namespace Game::Minigames::CountMirel::Scripts::Controllers
