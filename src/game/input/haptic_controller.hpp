#pragma once

#include "engine/platform/device.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Controllers {

/// Single impacts, and patterns of them on game time.
class HapticController : public SingletonBehaviour<HapticController> {
public:
    void StartLightHaptic() { Play(Device::Haptic::LightImpact); }
    void StartMediumHaptic() { Play(Device::Haptic::MediumImpact); }
    void StartHardHaptic() { Play(Device::Haptic::HeavyImpact); }

    /// The first impact comes at the end of this frame.
    void StartCustomEndlessHaptic(Device::Haptic kind, float interval);
    /// Ends every endless pattern.
    void StopCustomEndlessHaptic();
    /// The first of the `amount` impacts comes after one interval.
    void StartCustomContiniousHaptic(Device::Haptic kind, int amount, float interval);
    void StopAllPatterns();

private:
    void OnAwake() override {}
    static void Play(Device::Haptic kind);
    static Routine Pulse(Device::Haptic kind, float firstDelay, float interval, std::optional<int> amount);

    std::vector<RoutineHandle> _customEndlessHaptics;
};

} // namespace Game::Scripts::Controllers
