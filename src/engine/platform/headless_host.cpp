/*
 * Plays the outside world from memory. `_seconds` grows only in `Step`, which then runs one tick,
 * and the other ways of running frames all come down to it. Requests and pings are recorded before
 * it is decided how they end: at once, through the loopback transport, or, for a ping, at its
 * deadline in `PollEvents`.
 */
#include "engine/platform/headless_host.hpp"

#include "engine/application.hpp"
#include "engine/platform/private/transport.hpp"

namespace Engine {

using std::chrono::system_clock;

HeadlessHost::HeadlessHost() = default;
// Defined here because the header only declares `Transport`, and destroying the `unique_ptr` needs
// the whole type.
HeadlessHost::~HeadlessHost() = default;

system_clock::time_point HeadlessHost::UtcNow() const {
    return _launchTime + std::chrono::round<system_clock::duration>(Duration{_seconds});
}

void HeadlessHost::PollEvents() {
    Polled.Raise();
    for (const auto& [ping, deadline] : _unansweredPings) {
        if (_seconds >= deadline)
            ping.Complete(Network::FailedPing);
    }
    // Erased after the loop, since erasing inside it would invalidate its iterators.
    std::erase_if(_unansweredPings, [](const auto& entry) { return entry.first.IsDone(); });
    if (_transport) {
        _transport->AwaitNewTransfers(_patience);
        _transport->Pump();
    }
}

void HeadlessHost::SetUtcNow(system_clock::time_point now) {
    // Moves the launch time rather than `_seconds`, so ping deadlines stay put. Ten seconds into a
    // run, setting noon puts the launch at 11:59:50.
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
    // Sixty steps of 1/60 may add up to slightly less than 1. Without the slack, advancing by one
    // second could then run a 61st frame.
    constexpr double Slack = 1e-9;
    const double end = _seconds + limit.count() - Slack;
    // Checked before the first step, so a condition that already holds runs no frame, and again
    // after the last one, before giving up.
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

void HeadlessHost::UseLoopbackNetwork(Duration patience) {
    _patience = patience;
    // A second call changes the patience but keeps the transport.
    if (!_transport)
        _transport = std::make_unique<Transport>(Transport::Reach::LoopbackOnly);
}

Operation<Network::Response> HeadlessHost::Post(const Network::Request& request) {
    _record.requests.push_back(request);
    if (_transport && IsReachable())
        return _transport->Post(request);
    const Operation<Network::Response> response;
    response.Complete({.error = "There is no network"});
    return response;
}

Operation<int> HeadlessHost::Ping(const std::string& address, float timeoutSeconds) {
    _record.pings.push_back(address);
    const Operation<int> ping;
    if (!IsReachable())
        ping.Complete(Network::FailedPing);
    else if (_pingResult)
        ping.Complete(*_pingResult);
    else
        _unansweredPings.emplace_back(ping, _seconds + timeoutSeconds);
    return ping;
}

} // namespace Engine
