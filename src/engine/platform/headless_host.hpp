#pragma once

#include "engine/platform/host.hpp"
#include "engine/platform/input.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Transport;

/// A host without a window, for tests and tools: its clock is stepped by hand and its pointer is injected. What is
/// injected takes effect in the next frame.
class HeadlessHost : public Host {
public:
    using Duration = std::chrono::duration<double>;

    HeadlessHost();
    ~HeadlessHost() override;

    double Seconds() const override { return _seconds; }
    std::chrono::system_clock::time_point UtcNow() const override;
    void PollEvents() override;
    void Present() override { Presented.Raise(); }

    /// Raised where a window would be asked for its events: first thing in a frame.
    Event<> Polled;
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

    /// At first the device is on a local network, on which every request fails at once.
    void SetReachability(Network::Reachability reachability) { _reachability = reachability; }
    /// Sends requests to loopback for real; any other still fails. The frame after a request waits for its reply, so
    /// a run does not depend on the machine's speed. It waits no longer than `patience`, after which frames run freely
    /// towards the request's time-out: give little patience to test a server that never answers.
    void UseLoopbackNetwork(Duration patience = Duration{20});
    /// What pings report at once while the network is reachable. Without a value they are never answered.
    void SetPingResult(std::optional<int> milliseconds) { _pingResult = milliseconds; }
    void SetDeviceFacts(Device::Facts facts) { _facts = std::move(facts); }
    void SetAdTrackingAllowed(bool isAllowed) { _isAdTrackingAllowed = isAllowed; }

    /// What the game has asked of the outside world, in order.
    struct Record {
        std::vector<Network::Request> requests;
        std::vector<std::string> pings;
        std::vector<std::string> openedUrls;
        std::vector<Device::Haptic> haptics;
        int hapticStops = 0;
        bool isCursorVisible = true;
    };
    const Record& Recorded() const { return _record; }

    Network::Reachability CurrentReachability() const override { return _reachability; }
    Operation<Network::Response> Post(const Network::Request& request) override;
    Operation<int> Ping(const std::string& address, float timeoutSeconds) override;
    const Device::Facts& DeviceFacts() const override { return _facts; }
    bool IsAdTrackingAllowed() const override { return _isAdTrackingAllowed; }
    void OpenUrl(const std::string& url) override { _record.openedUrls.push_back(url); }
    void PlayHaptic(Device::Haptic haptic) override { _record.haptics.push_back(haptic); }
    void StopHaptics() override { ++_record.hapticStops; }
    void SetCursorVisible(bool isVisible) override { _record.isCursorVisible = isVisible; }

private:
    bool IsReachable() const { return _reachability != Network::Reachability::NotReachable; }

    double _seconds = 0;
    Duration _frameTime{1.0 / 60};
    std::chrono::system_clock::time_point _launchTime = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1};

    Network::Reachability _reachability = Network::Reachability::LocalArea;
    std::unique_ptr<Transport> _transport;
    Duration _patience{};
    std::optional<int> _pingResult = 10;
    /// Each with the time at which it fails.
    std::vector<std::pair<Operation<int>, double>> _unansweredPings;
    Device::Facts _facts{
        .model = "Headless", .operatingSystem = "Headless 1.0", .memoryMegabytes = 4096, .processorCount = 8};
    bool _isAdTrackingAllowed = true;
    Record _record;
};

} // namespace Engine
