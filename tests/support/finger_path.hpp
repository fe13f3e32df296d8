#pragma once

#include "engine/platform/headless_host.hpp"

#include <cmath>
#include <functional>

/// The frame rates that a level must play alike at, from a slow phone to a fast screen.
inline constexpr double FrameRates[] = {15, 18, 24, 30, 45, 60, 90, 120, 144, 240};

/// Presses, moves the finger along `path` (its position that many seconds after the press) at the path's own pace
/// whatever the frame rate, and lifts it. Each frame sees the finger where the path has it at that moment.
inline void DrawFingerPath(Engine::HeadlessHost& host, double framesPerSecond, double seconds,
                           const std::function<Engine::Vec2(double)>& path) {
    host.SetFrameRate(framesPerSecond);
    host.Press(path(0));
    host.Step();
    const int frames = static_cast<int>(std::ceil(seconds * framesPerSecond));
    for (int frame = 1; frame <= frames; ++frame) {
        host.MoveTo(path(std::min(seconds, frame / framesPerSecond)));
        host.Step();
    }
    host.Release();
    host.Step();
}
