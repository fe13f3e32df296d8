#pragma once

#include "engine/routine/routine.hpp"
#include "engine/scene/event.hpp"

namespace ZephyrCoroutine {

/// One routine that the scheduler tracks. Make it with `std::make_shared`: it keeps itself alive while it runs.
class ZepCoroutine : public std::enable_shared_from_this<ZepCoroutine> {
public:
    /// When `owner` is gone the routine takes no further step, and ends as if by itself.
    ZepCoroutine(std::string key, Engine::Routine routine, Engine::Callback<bool> callback = {},
                 Engine::Owner owner = Engine::Owner::Process());

    const std::string Key;
    /// Told at the end whether the routine was stopped, just before `Finished`.
    Engine::Callback<bool> Callback;
    Engine::Event<ZepCoroutine&, bool> Finished;

    /// The first step comes one frame later.
    void Start();
    /// No further step is taken, but the end is only reported when the current wait is over.
    void Stop();
    bool Running() const { return _running && _owner.IsAlive(); }
    bool IsOrphan() const { return !_owner.IsAlive(); }

private:
    static Engine::Routine Wrap(std::shared_ptr<ZepCoroutine> self);
    bool Step();
    Engine::Wait GuardedWait();

    Engine::Routine _routine;
    Engine::Owner _owner;
    bool _running = false;
    bool _stopped = false;
};

} // namespace ZephyrCoroutine
