#pragma once

#include "engine/platform/host.hpp"
#include "engine/platform/input.hpp"

#include <functional>

namespace Engine {

/// A host without a window, for tests and tools: its clock is stepped by hand and its pointer is injected. What is
/// injected takes effect in the next frame.
class HeadlessHost : public Host {
public:
    using Duration = std::chrono::duration<double>;

    double Seconds() const override { return _seconds; }
    std::chrono::system_clock::time_point UtcNow() const override;
    void PollEvents() override {}
    void Present() override { Presented.Raise(); }

    /// Raised where a window would draw the frame.
    Event<> Presented;

    void SetFrameRate(double framesPerSecond) { _frameTime = Duration{1 / framesPerSecond}; }
    void SetUtcNow(std::chrono::system_clock::time_point now);

    /// Runs one frame, of the usual length or of the given one.
    void Step() { Step(_frameTime); }
    void Step(Duration frameTime);
    void StepFrames(int count);
    /// Runs frames until this much real time has passed.
    void Advance(Duration realTime);
    /// Runs frames until the condition holds; false if it still does not after `limit` of real time.
    bool AdvanceUntil(const std::function<bool()>& condition, Duration limit = Duration{60});

    void Press(Vec2 position) { Input::Post({PointerChange::Kind::Down, position}); }
    void MoveTo(Vec2 position) { Input::Post({PointerChange::Kind::Move, position}); }
    void Release() { Input::PostRelease(); }
    /// Presses, runs a frame, releases and runs another.
    void Tap(Vec2 position);

private:
    double _seconds = 0;
    Duration _frameTime{1.0 / 60};
    std::chrono::system_clock::time_point _launchTime = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1};
};

} // namespace Engine
