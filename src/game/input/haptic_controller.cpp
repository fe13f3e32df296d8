/*
 * Plays impacts singly or through a routine that counts down game time frame by frame. Endless
 * patterns keep their handles so they can be stopped apart from the counted ones.
 */
#include "game/input/haptic_controller.hpp"

namespace Game::Scripts::Controllers {

void HapticController::Play(Device::Haptic kind) {
    Device::StopHaptics();
    Device::PlayHaptic(kind);
}

void HapticController::StartCustomEndlessHaptic(Device::Haptic kind, float interval) {
    _customEndlessHaptics.push_back(Run(Pulse(kind, 0, interval, {})));
}

void HapticController::StopCustomEndlessHaptic() {
    for (const RoutineHandle& pattern : std::exchange(_customEndlessHaptics, {}))
        pattern.Stop();
}

void HapticController::StartCustomContiniousHaptic(Device::Haptic kind, int amount, float interval) {
    Run(Pulse(kind, interval, interval, amount));
}

void HapticController::StopAllPatterns() {
    StopCustomEndlessHaptic();
    StopRoutines();
}

Routine HapticController::Pulse(Device::Haptic kind, float firstDelay, float interval, std::optional<int> amount) {
    // No amount means endless; an amount of 0 or less plays nothing.
    for (float secondsLeft = firstDelay; !amount || *amount > 0;) {
        secondsLeft -= Time::Delta();
        co_await EndOfFrame();
        if (secondsLeft >= 0)
            continue;
        // The overshoot is dropped: with an interval of 0.1 and frames of 0.03, an impact comes
        // every fourth frame, or 0.12 seconds.
        secondsLeft = interval;
        if (amount)
            --*amount;
        Play(kind);
    }
}

} // namespace Game::Scripts::Controllers
