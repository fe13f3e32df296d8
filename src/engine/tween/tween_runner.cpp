/*
 * Keeps the list of timelines and advances the running ones once per `Step`. A tween enters at the
 * end of the list through `Add` and leaves it in `FreeEnded`, either because it has ended or
 * because a sequence has taken it over as a step. Killing or completing a tween leaves the list as
 * it is, so this may happen in the middle of a walk.
 */
#include "engine/tween/tween_runner.hpp"

#include "engine/time/time.hpp"
#include "engine/tween/timeline.hpp"

namespace Engine {
namespace {

std::vector<std::shared_ptr<Timeline>> timelines;

// A step is left out because its sequence drives it; advancing it here as well would move it
// twice.
bool IsRunning(const std::shared_ptr<Timeline>& timeline) {
    return timeline->IsActive() && !timeline->IsStep();
}

std::shared_ptr<Timeline> Add(const TweenTarget& target, float seconds) {
    auto timeline = timelines.emplace_back(std::make_shared<Timeline>());
    timeline->target = target;
    timeline->duration = std::max(seconds, 0.0f);
    return timeline;
}

/// By index, as callbacks make more tweens; those are left out.
void ForEachRunning(const auto& visit) {
    // The count is taken before the first visit. The list may reallocate during a callback, but
    // the visited timeline lives on the heap and stays where it is.
    for (std::size_t index = 0, count = timelines.size(); index < count; ++index) {
        // Asked again for each entry, as an earlier visit may have ended this one or made it a
        // step.
        if (IsRunning(timelines[index]))
            visit(*timelines[index]);
    }
}

void ForEachOf(const TweenTarget& target, const auto& visit) {
    ForEachRunning([&visit, owner = target.owner](Timeline& timeline) {
        if (timeline.isFoundByTarget && timeline.target.owner == owner)
            visit(timeline);
    });
}

void FreeEnded() {
    for (const auto& timeline : timelines) {
        // Steps are dropped from the list below but not released, since their sequence still plays
        // them.
        if (!timeline->IsActive() && !timeline->IsStep())
            timeline->Release();
    }
    std::erase_if(timelines, std::not_fn(IsRunning));
}

} // namespace

TweenHandle Tween::Custom(const TweenTarget& target, float seconds, TweenMotionFactory begin) {
    const auto timeline = Add(target, seconds);
    timeline->begin = std::move(begin);
    return TweenHandle{timeline};
}

TweenSequence Tween::Sequence(const TweenTarget& target) {
    // Begins with no length; the steps added later give it one.
    return TweenSequence{Add(target, 0)};
}

TweenHandle Tween::After(float seconds, Action action) {
    const auto timeline = Add(action.OwnedBy(), seconds);
    // Keeps `Kill` and `Complete` by target from reaching a delayed call of the same owner.
    timeline->isFoundByTarget = false;
    return TweenHandle{timeline}.RealTime().OnComplete(std::move(action));
}

void Tween::Kill(const TweenTarget& target) {
    ForEachOf(target, [](Timeline& timeline) { timeline.Kill(); });
}

void Tween::Complete(const TweenTarget& target, Callbacks callbacks) {
    ForEachOf(target, [callbacks](Timeline& timeline) { timeline.Complete(callbacks); });
}

void Tween::KillUnder(const SceneObject& root) {
    ForEachRunning([&root](Timeline& timeline) {
        const SceneObject* object = timeline.target.object.Get();
        // A target with no place in the scene gives null here and is left alone.
        if (object && (object == &root || object->IsUnder(root)))
            timeline.Kill();
    });
}

int Tween::Count() {
    return static_cast<int>(std::ranges::count_if(timelines, IsRunning));
}

void TweenRunner::Step() {
    ForEachRunning([](Timeline& timeline) {
        if (!timeline.isPaused)
            timeline.Advance(timeline.isRealTime ? Time::RealDelta() : Time::Delta());
    });
    // Comes after the walk, because erasing during it would shift the indices.
    FreeEnded();
}

void TweenRunner::Clear() {
    // The list is emptied before anything is released, so a tween made meanwhile would join the
    // new list and not the one being walked.
    for (const auto& timeline : std::exchange(timelines, {}))
        timeline->Release();
}

} // namespace Engine
