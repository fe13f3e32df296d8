#pragma once

#include "engine/scene/behaviour.hpp"

namespace ZephyrCoroutine {

class ZepCoroutine;

/// The component on which the scheduler's routines run.
class CoroutineWorker : public Engine::Behaviour {
public:
    /// Made on first use, and again if it has been destroyed.
    static CoroutineWorker& Instance();

    /// The keys of the tracked routines, for inspection.
    std::vector<std::string> ActiveCoroutines;

private:
    void OnCreate() override;
    void OnCoroutineStarted(const ZepCoroutine& coroutine);
    void OnCoroutineFinished(const ZepCoroutine& coroutine, bool isStopped);
};

} // namespace ZephyrCoroutine
