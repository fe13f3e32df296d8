/*
 * Plays batches of particle systems in turn as a coroutine.
 */
#include "game/flow/confetti_behaviour.hpp"

namespace Game::Scripts::Behaviours {

// A new launch cuts off one still running, which then raises no `LaunchEnd`.
void ConfettiBehaviour::OnLaunchBegin() {
    _confettiRoutine.Stop();
    _confettiRoutine = Run(PlayBatches());
}

Routine ConfettiBehaviour::PlayBatches() {
    constexpr float ShortestWait = 0.01f;
    for (const ConfettiBatch& batch : _batches) {
        if (batch.Delay > ShortestWait)
            co_await GameSeconds(batch.Delay);
        for (const Ref<ParticleSystem>& confetti : batch.Confettis) {
            confetti->Stop();
            // Stopping alone could leave particles of the last launch in the air.
            confetti->Clear();
            confetti->Play();
        }
    }
    if (_delayAfterSequence > ShortestWait)
        co_await GameSeconds(_delayAfterSequence);
    LaunchEnd.Raise();
}

} // namespace Game::Scripts::Behaviours
