#pragma once

#include "engine/routine/routine.hpp"
#include "engine/scene/callback.hpp"

namespace Engine {

struct StartedRoutine;

/// Names a started routine without keeping it alive.
class RoutineHandle {
public:
    bool IsRunning() const;
    /// The rest of the routine never runs. Does nothing when it has ended.
    void Stop() const;

private:
    friend class RoutineRunner;

    std::weak_ptr<StartedRoutine> _started;
};

/// Resumes routines, in the order in which they were started. A behaviour starts its own with `Run`.
class RoutineRunner {
public:
    /// Runs `routine` up to its first wait now. It dies with `owner`; an exception that escapes it is logged.
    static RoutineHandle Start(Owner owner, Routine routine);
    /// Calls `action` when `wait` is over, unless its owner is gone by then. Deactivating an object does not stop it.
    static RoutineHandle After(Wait wait, Action action);
    /// The two halves of `Start`.
    static RoutineHandle Prepare(Owner owner, Routine routine);
    static void Begin(const RoutineHandle& handle);
    static int Count();

    // For `Application`.

    static void Resume(Wait::Phase phase);
    static void FreeEnded();
    static void Clear();
};

} // namespace Engine
