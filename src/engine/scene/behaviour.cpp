/*
 * Starts routines on behalf of a behaviour and lists their handles, so that deactivating the
 * object can stop them.
 */
#include "engine/scene/behaviour.hpp"

namespace Engine {
namespace {

// Both parameters are taken by value, so that the coroutine keeps its own copies across the wait.
Routine CallAfter(Wait wait, std::function<void()> action) {
    co_await std::move(wait);
    action();
}

} // namespace

RoutineHandle Behaviour::Run(Routine routine) {
    if (!Object().IsActive())
        return {};
    // Without this sweep, handles of ended routines would pile up.
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before its first step, which may itself deactivate the object.
    const RoutineHandle handle = _routines.emplace_back(RoutineRunner::Prepare(this, std::move(routine)));
    RoutineRunner::Begin(handle);
    return handle;
}

RoutineHandle Behaviour::After(Wait wait, std::function<void()> action) {
    return Run(CallAfter(std::move(wait), std::move(action)));
}

void Behaviour::StopRoutines() {
    for (const RoutineHandle& handle : _routines)
        handle.Stop();
    _routines.clear();
}

} // namespace Engine
