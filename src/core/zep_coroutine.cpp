/*
 * Runs a routine inside a wrapper routine that the worker drives, so that its end is reported
 * whether it ran out, failed, was stopped or lost its owner. `Start` hands the wrapper over;
 * `Stop` sets flags that the wrapper reads after its current wait.
 */
#include "core/zep_coroutine.hpp"

#include "core/coroutine_worker.hpp"

using namespace Engine;

namespace ZephyrCoroutine {

ZepCoroutine::ZepCoroutine(std::string key, Routine routine, Engine::Callback<bool> callback, Owner owner)
    : Key(std::move(key)), Callback(std::move(callback)), _routine(std::move(routine)), _owner(owner) {}

void ZepCoroutine::Start() {
    _running = true;
    CoroutineWorker::Instance().Run(Wrap(shared_from_this()));
}

void ZepCoroutine::Stop() {
    _stopped = true;
    _running = false;
    _routine.Abandon();
}

// `self` is taken by value, so the coroutine's frame shares ownership and the object lives until
// `Finished` has been raised.
Routine ZepCoroutine::Wrap(std::shared_ptr<ZepCoroutine> self) {
    co_await NextFrame();
    while (self->Running() && self->Step())
        co_await self->GuardedWait();
    self->_running = false;
    Log::Guarded([&] { self->Callback(self->_stopped); });
    self->Finished.Raise(*self, self->_stopped);
}

bool ZepCoroutine::Step() {
    bool isWaiting = false;
    // A step that throws leaves `isWaiting` false, which ends the loop in `Wrap` as if the routine
    // had run out.
    Log::Guarded([&] { isWaiting = _routine.Step(); });
    return isWaiting;
}

/// The routine's own wait, except that one that fails or cannot end still lets the key be freed.
Wait ZepCoroutine::GuardedWait() {
    const Wait& wait = _routine.CurrentWait();
    return {wait.phase, [this, &wait] {
                // Starting from `Hopeless` covers both a dead owner and a poll that throws.
                auto state = Wait::State::Hopeless;
                if (_owner.IsAlive())
                    Log::Guarded([&] { state = wait.poll ? wait.poll() : Wait::State::Over; });
                if (state != Wait::State::Hopeless)
                    return state;
                _running = false;
                return Wait::State::Over;
            }};
}

} // namespace ZephyrCoroutine
