#pragma once

#include "engine/scene/scene_object.hpp"
#include "engine/tween/tween_handle.hpp"

namespace Engine {

/// What a tween belongs to and dies with: an object, a component or anything else `Tracked`, by pointer, reference
/// or `Ref`. An object and its components are different targets.
struct TweenTarget {
    Owner owner;
    /// Where the target stands in the scene, if it does.
    Ref<SceneObject> object;

    TweenTarget() = default;
    TweenTarget(Owner owner) : owner(owner) {}
    template <std::derived_from<Tracked> T>
    TweenTarget(T* target) : owner(target) {
        if constexpr (std::same_as<T, SceneObject>)
            object = target;
        else if constexpr (std::derived_from<T, Component>)
            object = target ? &target->Object() : nullptr;
    }
    template <std::derived_from<Tracked> T>
    TweenTarget(T& target) : TweenTarget(&target) {}
    template <class T>
    TweenTarget(const Ref<T>& target) : TweenTarget(target.Get()) {}
};

/// Shows the state at a share of the way, which an ease may push beyond 0 to 1.
using TweenMotion = std::function<void(float share, bool snaps)>;
/// Called when the tween starts, to read its start value.
using TweenMotionFactory = std::function<TweenMotion()>;

namespace Tween {

inline constexpr int Forever = -1;

/// The tween that all kinds are made of.
TweenHandle Custom(const TweenTarget& target, float seconds, TweenMotionFactory begin);
/// It is found through `target` alone, and not through the targets of its steps.
TweenSequence Sequence(const TweenTarget& target);
/// A delayed call, on real time unless told otherwise. It dies with the action's owner, but is not one of its tweens.
TweenHandle After(float seconds, Action action);

void Kill(const TweenTarget& target);
void Complete(const TweenTarget& target, Callbacks callbacks = Callbacks::Run);
/// Kills the tweens of `root`, of its descendants and of all their components.
void KillUnder(const SceneObject& root);
/// Active tweens; a sequence counts as one.
int Count();

} // namespace Tween

/// For `Application`.
namespace TweenRunner {

/// Advances the tweens in the order of their making. One that a callback makes first moves in the next step.
void Step();
void Clear();

} // namespace TweenRunner
} // namespace Engine
