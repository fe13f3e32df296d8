/*
 * Lets code launch confetti without a reference to it, through static events that each enabled
 * behaviour listens to.
 */
#pragma once

#include "engine/particles/particle_system.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Behaviours {

struct ConfettiBatch {
    std::vector<Ref<ParticleSystem>> Confettis;
    /// Game seconds after the batch before it.
    float Delay = 0;
};

struct ConfettiValues {
    std::vector<ConfettiBatch> _batches;
    // Game seconds from the start of the last batch to `LaunchEnd`.
    float _delayAfterSequence = 0;
};

class ConfettiBehaviour : public Behaviour, public Wired<ConfettiValues> {
public:
    static inline Event<> LaunchBegin;
    // Raised once by each behaviour that plays to its end.
    static inline Event<> LaunchEnd;

    // Ask before waiting for `LaunchEnd`: with no behaviour listening, a launch plays nothing and
    // never raises it.
    static bool SceneHasConfetti() { return LaunchBegin.HasHandlers(); }
    static void Launch() { LaunchBegin.Raise(); }

private:
    void OnEnable() override { LaunchBegin.Add(this, &ConfettiBehaviour::OnLaunchBegin); }
    void OnDisable() override { LaunchBegin.Remove(this, &ConfettiBehaviour::OnLaunchBegin); }
    void OnLaunchBegin();
    Routine PlayBatches();

    RoutineHandle _confettiRoutine;
};

} // namespace Game::Scripts::Behaviours
