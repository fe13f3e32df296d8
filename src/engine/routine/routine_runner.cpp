/*
 * Keeps the started routines in one list and steps those whose wait is over in the given phase.
 * Handles hold only weak references, so a routine lives until `FreeEnded` or `Clear` drops it. A
 * routine also counts as ended once its owner is gone.
 */
#include "engine/routine/routine_runner.hpp"

#include "engine/log/log.hpp"
#include "engine/time/time.hpp"

#include <vector>

namespace Engine {

struct StartedRoutine {
    Owner owner;
    Routine routine;
    std::int64_t lastStepFrame = 0;
    bool hasEnded = false;

    bool IsRunning() const { return !hasEnded && owner.IsAlive(); }

    void Step() {
        bool isWaiting = false;
        lastStepFrame = Time::Frame();
        Log::Guarded([&] { isWaiting = routine.Step(); });
        // A `Stop` from inside the step has set `hasEnded` already and must not be undone. A step
        // that throws leaves `isWaiting` false, which ends the routine.
        hasEnded = hasEnded || !isWaiting;
    }

    void ResumeIfDue(Wait::Phase phase) {
        const Wait& wait = routine.CurrentWait();
        // A routine already stepped in this frame sits out the `AfterUpdates` phase until the next
        // one.
        if (wait.phase != phase || (phase == Wait::Phase::AfterUpdates && lastStepFrame == Time::Frame()))
            return;
        // Stays so if the poll throws, which ends the routine.
        auto state = Wait::State::Hopeless;
        Log::Guarded([&] { state = wait.poll ? wait.poll() : Wait::State::Over; });
        if (state == Wait::State::Hopeless)
            hasEnded = true;
        else if (state == Wait::State::Over && IsRunning())
            Step();
    }
};

namespace {

std::vector<std::shared_ptr<StartedRoutine>> started;

Routine CallAfter(Wait wait, Action action) {
    co_await std::move(wait);
    action();
}

} // namespace

bool RoutineHandle::IsRunning() const {
    const auto routine = _started.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto routine = _started.lock()) {
        // Only marked, not destroyed, as the call may come from the routine's own running code.
        routine->hasEnded = true;
        routine->routine.Abandon();
    }
}

RoutineHandle RoutineRunner::Start(Owner owner, Routine routine) {
    RoutineHandle handle = Prepare(owner, std::move(routine));
    Begin(handle);
    return handle;
}

RoutineHandle RoutineRunner::After(Wait wait, Action action) {
    // Read before `action` is moved from.
    const Owner owner = action.OwnedBy();
    return Start(owner, CallAfter(std::move(wait), std::move(action)));
}

RoutineHandle RoutineRunner::Prepare(Owner owner, Routine routine) {
    RoutineHandle handle;
    handle._started = started.emplace_back(new StartedRoutine{owner, std::move(routine)});
    return handle;
}

void RoutineRunner::Begin(const RoutineHandle& handle) {
    if (handle.IsRunning())
        handle._started.lock()->Step();
}

int RoutineRunner::Count() {
    return static_cast<int>(std::ranges::count_if(started, &StartedRoutine::IsRunning));
}

void RoutineRunner::Resume(Wait::Phase phase) {
    // By index, as steps start more routines; those have had their first step and wait for the next pass.
    for (std::size_t index = 0, count = started.size(); index < count; ++index) {
        // The reference outlasts growth of `started`, since the vector holds pointers.
        if (StartedRoutine& routine = *started[index]; routine.IsRunning())
            routine.ResumeIfDue(phase);
    }
}

void RoutineRunner::FreeEnded() {
    // Not for use during `Resume`, whose indices and count it would upset.
    std::erase_if(started, [](const auto& routine) { return !routine->IsRunning(); });
}

void RoutineRunner::Clear() {
    started.clear();
}

} // namespace Engine
