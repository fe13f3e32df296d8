#include "engine/platform/headless_host.hpp"

#include "engine/application.hpp"

namespace Engine {

using std::chrono::system_clock;

system_clock::time_point HeadlessHost::UtcNow() const {
    return _launchTime + std::chrono::round<system_clock::duration>(Duration{_seconds});
}

void HeadlessHost::SetUtcNow(system_clock::time_point now) {
    _launchTime += now - UtcNow();
}

void HeadlessHost::Step(Duration frameTime) {
    _seconds += frameTime.count();
    Application::Tick();
}

void HeadlessHost::StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        Step();
}

void HeadlessHost::Advance(Duration realTime) {
    AdvanceUntil([] { return false; }, realTime);
}

bool HeadlessHost::AdvanceUntil(const std::function<bool()>& condition, Duration limit) {
    constexpr double Slack = 1e-9;
    const double end = _seconds + limit.count() - Slack;
    while (!condition()) {
        if (_seconds >= end)
            return false;
        Step();
    }
    return true;
}

void HeadlessHost::Tap(Vec2 position) {
    Press(position);
    Step();
    Release();
    Step();
}

} // namespace Engine
