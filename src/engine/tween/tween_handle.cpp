/*
 * Turns each chained setting into a write on the shared `Timeline`. The writes go through `Edit`,
 * which drops them once the timeline is no longer active. Copies of a handle point to the same
 * timeline, so a setting made through one holds for all of them. Sequences use that pointer too:
 * `Append` moves the insertion mark to the current end and `Join` inserts at the mark, so the
 * order of the calls decides the layout.
 */
#include "engine/tween/tween_handle.hpp"

#include "engine/tween/timeline.hpp"
#include "engine/tween/tween.hpp"

namespace Engine {

TweenHandle TweenHandle::Edit(const std::function<void(Timeline&)>& edit) const {
    if (IsActive())
        edit(*_timeline);
    return *this;
}

// A named ease is wrapped as a curve, so both overloads write the same field and the later call
// wins.
TweenHandle TweenHandle::Ease(Engine::Ease ease) const {
    return Ease([ease](float t) { return Eased(ease, t); });
}

TweenHandle TweenHandle::Loops(int count, Loop loop) const {
    return Edit([&](Timeline& timeline) {
        // Any negative count becomes `Tween::Forever`, and 0 is raised to 1, so a tween plays at
        // least once.
        timeline.loops = count < 0 ? Tween::Forever : std::max(count, 1);
        timeline.loop = loop;
    });
}

TweenHandle TweenHandle::Ease(std::function<float(float)> curve) const {
    return Edit([&](Timeline& timeline) { timeline.curve = std::move(curve); });
}

TweenHandle TweenHandle::Delay(float seconds) const {
    return Edit([&](Timeline& timeline) { timeline.delay = std::max(seconds, 0.0f); });
}

TweenHandle TweenHandle::RealTime() const {
    return Edit([&](Timeline& timeline) { timeline.isRealTime = true; });
}

TweenHandle TweenHandle::GameTime() const {
    return Edit([&](Timeline& timeline) { timeline.isRealTime = false; });
}

TweenHandle TweenHandle::Snap() const {
    return Edit([&](Timeline& timeline) { timeline.snaps = true; });
}

TweenHandle TweenHandle::OnStart(Action action) const {
    return Edit([&](Timeline& timeline) { timeline.onStart = std::move(action); });
}

TweenHandle TweenHandle::OnUpdate(Action action) const {
    return Edit([&](Timeline& timeline) { timeline.onUpdate = std::move(action); });
}

TweenHandle TweenHandle::OnStepComplete(Action action) const {
    return Edit([&](Timeline& timeline) { timeline.onStepComplete = std::move(action); });
}

TweenHandle TweenHandle::OnComplete(Action action) const {
    return Edit([&](Timeline& timeline) { timeline.onComplete = std::move(action); });
}

TweenHandle TweenHandle::Pause() const {
    return Edit([&](Timeline& timeline) { timeline.isPaused = true; });
}

TweenHandle TweenHandle::Play() const {
    return Edit([&](Timeline& timeline) { timeline.isPaused = false; });
}

TweenHandle TweenHandle::SetSpeed(float factor) const {
    // A negative factor becomes 0, which holds the tween still instead of running it backwards.
    return Edit([&](Timeline& timeline) { timeline.speed = std::max(factor, 0.0f); });
}

void TweenHandle::Kill() const {
    if (IsActive())
        _timeline->Kill();
}

void TweenHandle::Complete(Callbacks callbacks) const {
    // A callback may overwrite this handle.
    if (const auto timeline = _timeline; IsActive())
        timeline->Complete(callbacks);
}

bool TweenHandle::IsActive() const {
    return _timeline && _timeline->IsActive();
}

bool TweenHandle::IsPlaying() const {
    return IsActive() && !_timeline->isPaused;
}

TweenHandle::operator Wait() const {
    return {.poll = [timeline = _timeline] {
        // Tested first, because a completed timeline is no longer active and would otherwise count
        // as hopeless. An empty handle is hopeless at once.
        if (timeline && timeline->HasCompleted())
            return Wait::State::Over;
        return timeline && timeline->IsActive() ? Wait::State::Pending : Wait::State::Hopeless;
    }};
}

TweenSequence TweenSequence::Append(const TweenHandle& step) const {
    // Appending steps of 0.4 and 0.6 seconds to an empty sequence puts the mark at 0 and then at
    // 0.4; a step joined after that also starts at 0.4.
    Edit([](Timeline& timeline) { timeline.lastAppendedAt = timeline.duration; });
    return Join(step);
}

TweenSequence TweenSequence::Join(const TweenHandle& step) const {
    // The step is already in the runner's list and would play by itself if the ended sequence
    // merely ignored it.
    if (!IsActive())
        step.Kill();
    else if (step.IsActive())
        _timeline->Insert(_timeline->lastAppendedAt, step._timeline);
    return *this;
}

TweenSequence TweenSequence::Interval(float seconds) const {
    // An ordinary step with an empty action, so its length is its only effect.
    return Append(Tween::After(seconds, {Owner::Process(), [] {}}));
}

TweenSequence TweenSequence::Call(Action action) const {
    return Append(Tween::After(0, std::move(action)));
}

} // namespace Engine
