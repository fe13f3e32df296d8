#pragma once

#include "engine/math/rgba.hpp"
#include "engine/tween/tween_runner.hpp"

namespace Engine {

/// How a tween reaches Euler angles: each by the shortest way, or through the whole difference, even beyond 360.
enum class Turn { Shortest, Full };
enum class PathShape { Straight, Curved };

/// Changes over time:
///
///     Tween::Move(lid, open, 0.4f).Ease(Ease::OutBack).OnComplete(this, &Chest::OnOpened);
///     co_await Tween::Fade(_glow, 0, 0.6f);
///
/// A tween runs on game time with the out-quad ease unless told otherwise. It reads its start value when it starts, in
/// the next tween step or after its delay, and dies with its target; deactivating the target does not stop it.
namespace Tween {

TweenHandle Move(Ref<SceneObject> object, Vec3 to, float seconds);
TweenHandle LocalMove(Ref<SceneObject> object, Vec3 to, float seconds);
/// These leave the other two axes free for other tweens.
TweenHandle MoveX(Ref<SceneObject> object, float to, float seconds);
TweenHandle MoveY(Ref<SceneObject> object, float to, float seconds);
TweenHandle MoveZ(Ref<SceneObject> object, float to, float seconds);
TweenHandle LocalMoveX(Ref<SceneObject> object, float to, float seconds);
TweenHandle LocalMoveY(Ref<SceneObject> object, float to, float seconds);
TweenHandle LocalMoveZ(Ref<SceneObject> object, float to, float seconds);
/// Arcs that rise `height` above the straight line. Linear by default.
TweenHandle Jump(Ref<SceneObject> object, Vec3 to, float height, int jumps, float seconds);
/// From where the object stands through the world `points`; the ease applies to the distance travelled.
TweenHandle Path(Ref<SceneObject> object, std::vector<Vec3> points, float seconds,
                 PathShape shape = PathShape::Straight);

TweenHandle Rotation(Ref<SceneObject> object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
TweenHandle LocalRotation(Ref<SceneObject> object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
/// Templates, so that `{}` as a goal means angles. They take a `Quat`.
template <std::same_as<Quat> Q>
TweenHandle Rotation(Ref<SceneObject> object, Q to, float seconds);
template <std::same_as<Quat> Q>
TweenHandle LocalRotation(Ref<SceneObject> object, Q to, float seconds);
TweenHandle LookAt(Ref<SceneObject> object, Vec3 point, float seconds);

TweenHandle Scale(Ref<SceneObject> object, Vec3 to, float seconds);
TweenHandle Scale(Ref<SceneObject> object, float to, float seconds);

/// Swings the local value out by `amount` and lets it settle back. `vibrato` is swings per second (there is always
/// one), and `elasticity` is how far it swings to the other side, from 0 to 1.
TweenHandle PunchScale(Ref<SceneObject> object, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);
TweenHandle PunchPosition(Ref<SceneObject> object, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);
/// Jolts the local rotation by up to `degrees`, `vibrato` times a second, fading out. Each jolt goes against the one
/// before, give or take `randomnessDegrees`.
TweenHandle ShakeRotation(Ref<SceneObject> object, Vec3 degrees, float seconds, int vibrato = 10,
                          float randomnessDegrees = 90);

/// Exactly `to` at a share of 1.
template <class T>
T Blend(const T& from, const T& to, float share, bool snaps) {
    if constexpr (std::integral<T>) {
        return static_cast<T>(std::llround(std::lerp(static_cast<double>(from), static_cast<double>(to), share)));
    } else {
        const T value = share == 1 ? to : Lerp(from, to, share);
        if constexpr (std::same_as<T, Rgba>)
            return value;
        else
            return snaps ? glm::round(value) : value;
    }
}

/// Of a float, an integer, a `Vec2`, a `Vec3` or an `Rgba`. The two functions are only called while `target` lives.
template <std::invocable Getter, class Setter, class T = std::remove_cvref_t<std::invoke_result_t<Getter>>>
TweenHandle Value(const TweenTarget& target, Getter get, Setter set, std::type_identity_t<T> to, float seconds) {
    return Custom(target, seconds, [=]() -> TweenMotion {
        return [set, to, from = T{get()}](float share, bool snaps) { set(Blend(from, to, share, snaps)); };
    });
}

template <class T, std::invocable<T> Setter>
TweenHandle Value(const TweenTarget& target, T from, T to, float seconds, Setter set) {
    return Value(target, [from] { return from; }, std::move(set), to, seconds);
}

/// The `Ref` to a target that is given by `Ref`, pointer or reference.
template <class T>
auto RefTo(T&& target) {
    if constexpr (std::derived_from<std::remove_cvref_t<T>, Tracked>)
        return Ref<std::remove_cvref_t<T>>{target};
    else
        return Ref<std::remove_cvref_t<decltype(*target)>>{target};
}

// For any target that has the property of that name; `Fade` is for the alpha of `Color`.

TweenHandle Color(auto&& target, Rgba to, float seconds) {
    const auto ref = RefTo(target);
    return Value(ref, [ref] { return ref->Color(); }, [ref](Rgba value) { ref->SetColor(value); }, to, seconds);
}

TweenHandle Fill(auto&& target, float to, float seconds) {
    const auto ref = RefTo(target);
    return Value(ref, [ref] { return ref->Fill(); }, [ref](float value) { ref->SetFill(value); }, to, seconds);
}

TweenHandle AnchoredPosition(auto&& target, Vec2 to, float seconds) {
    const auto ref = RefTo(target);
    return Value(
        ref, [ref] { return ref->AnchoredPosition(); }, [ref](Vec2 value) { ref->SetAnchoredPosition(value); }, to,
        seconds);
}

TweenHandle Size(auto&& target, Vec2 to, float seconds) {
    const auto ref = RefTo(target);
    return Value(ref, [ref] { return ref->Size(); }, [ref](Vec2 value) { ref->SetSize(value); }, to, seconds);
}

TweenHandle Fade(auto&& target, float to, float seconds) {
    const auto ref = RefTo(target);
    const auto setAlpha = [ref](float alpha) { ref->SetColor(ref->Color().WithAlpha(alpha)); };
    return Value(ref, [ref] { return ref->Color().a; }, setAlpha, to, seconds);
}

} // namespace Tween
} // namespace Engine
