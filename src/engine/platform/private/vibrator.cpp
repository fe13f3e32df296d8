/*
 * Opens the first SDL haptic device with "vibrator" in its name and plays fixed pulses on it.
 */
#include "engine/platform/private/vibrator.hpp"

#include <array>
#include <cstring>

namespace Engine {
namespace {

struct Pulse {
    float strength;
    Uint32 milliseconds;
};

/// In the order of `Device::Haptic`.
constexpr std::array<Pulse, 3> Pulses{{{0.3f, 20}, {0.6f, 40}, {1, 80}}};

} // namespace

Vibrator::Vibrator() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return;
    for (int index = 0; index < SDL_NumHaptics() && !_motor; ++index) {
        if (const char* name = SDL_HapticName(index); name && strcasestr(name, "vibrator"))
            _motor.reset(SDL_HapticOpen(index));
    }
    // A motor that cannot rumble is dropped, so Play and Stop need only test the pointer.
    if (_motor && SDL_HapticRumbleInit(_motor.get()) != 0)
        _motor.reset();
}

void Vibrator::Play(Device::Haptic haptic) {
    // The enumerator is the index, so each Haptic value needs its entry in Pulses.
    const Pulse pulse = Pulses[static_cast<int>(haptic)];
    if (_motor)
        SDL_HapticRumblePlay(_motor.get(), pulse.strength, pulse.milliseconds);
}

void Vibrator::Stop() {
    if (_motor)
        SDL_HapticRumbleStop(_motor.get());
}

} // namespace Engine
