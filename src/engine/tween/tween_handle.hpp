#pragma once

#include "engine/routine/wait.hpp"
#include "engine/scene/callback.hpp"
#include "engine/tween/ease.hpp"

#include <memory>

namespace Engine {

struct Timeline;

enum class Loop { Restart, BackAndForth };
enum class Callbacks { Run, Skip };

/// A tween, which plays whether or not a handle to it is kept. Cheap to copy and safe to keep for ever: on an empty
/// handle, or once the tween has ended, every call does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    // Settings, to be chained to the call that makes the tween.

    TweenHandle Ease(Engine::Ease ease) const;
    /// `curve` maps the share of the time to the share of the way.
    TweenHandle Ease(std::function<float(float)> curve) const;
    /// Waited once, ahead of the first loop. The start value is read after it.
    TweenHandle Delay(float seconds) const;
    /// Plays `count` times in all, or `Tween::Forever`. There and back are two loops.
    TweenHandle Loops(int count, Loop loop = Loop::Restart) const;
    TweenHandle RealTime() const;
    TweenHandle GameTime() const;
    /// Rounds positions, sizes and other numbers to whole units.
    TweenHandle Snap() const;
    /// Each of the four replaces the callback given before.
    TweenHandle OnStart(Action action) const;
    TweenHandle OnUpdate(Action action) const;
    /// After each loop, the last included.
    TweenHandle OnStepComplete(Action action) const;
    TweenHandle OnComplete(Action action) const;

    template <class O, class F>
    TweenHandle OnStart(const O& owner, F function) const {
        return OnStart({owner, std::move(function)});
    }
    template <class O, class F>
    TweenHandle OnUpdate(const O& owner, F function) const {
        return OnUpdate({owner, std::move(function)});
    }
    template <class O, class F>
    TweenHandle OnStepComplete(const O& owner, F function) const {
        return OnStepComplete({owner, std::move(function)});
    }
    template <class O, class F>
    TweenHandle OnComplete(const O& owner, F function) const {
        return OnComplete({owner, std::move(function)});
    }

    // Control

    TweenHandle Pause() const;
    TweenHandle Play() const;
    /// A factor on the tween's clock; 0 holds it still.
    TweenHandle SetSpeed(float factor) const;
    /// Ends it where it stands, without callbacks.
    void Kill() const;
    /// Jumps to the end within the call; an endless tween jumps to the end of the loop that it is in.
    void Complete(Callbacks callbacks = Callbacks::Run) const;
    /// Neither completed nor killed, and its target lives. A paused tween is active.
    bool IsActive() const;
    bool IsPlaying() const;

    /// For `co_await`. The routine goes on ahead of the next tween step, so a tween that it starts then moves in the
    /// very next frame. If the tween is killed or loses its target, the routine ends.
    operator Wait() const;

protected:
    friend class TweenSequence;

    TweenHandle Edit(const std::function<void(Timeline&)>& edit) const;

    std::shared_ptr<Timeline> _timeline;
};

/// Tweens laid out on one timeline. Add the steps in the frame that made them, each with its settings complete, and
/// chain the sequence's own settings last. A step keeps its ease, delay, finite loops and callbacks; its clock and its
/// control pass to the sequence. It reads its start value once, however often the sequence loops.
class TweenSequence : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    /// Starts when everything added so far has ended.
    TweenSequence Append(const TweenHandle& step) const;
    /// Starts together with the step appended last.
    TweenSequence Join(const TweenHandle& step) const;
    TweenSequence Interval(float seconds) const;
    TweenSequence Call(Action action) const;
};

} // namespace Engine
