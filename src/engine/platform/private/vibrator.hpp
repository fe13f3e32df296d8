#pragma once

#include "engine/platform/device.hpp"

#include <memory>

#include <SDL.h>

namespace Engine {

/// The device's own vibration motor, never a game controller's. Does nothing where there is none.
class Vibrator {
public:
    Vibrator();

    void Play(Device::Haptic haptic);
    void Stop();

private:
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> _motor{nullptr, &SDL_HapticClose};
};

} // namespace Engine
