#pragma once

#include "engine/platform/device.hpp"
#include "engine/platform/network.hpp"

#include <chrono>

namespace Engine {

/// The seam to the outside world. One host exists at a time, from before `Application::Launch` until after
/// `Application::Shutdown`.
class Host {
public:
    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    /// Throws when there is none.
    static Host& Current();

    /// Real time since the host was made.
    virtual double Seconds() const = 0;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;

    /// Passes on what has happened since the last call, to `Input`, `Application` and the network's operations.
    virtual void PollEvents() = 0;
    /// Draws and shows the frame, if anybody is looking.
    virtual void Present() = 0;

    // Behind `Network` and `Device`, which are what the game calls.

    virtual Network::Reachability CurrentReachability() const = 0;
    virtual Operation<Network::Response> Post(const Network::Request& request) = 0;
    virtual Operation<int> Ping(const std::string& address, float timeoutSeconds) = 0;

    virtual const Device::Facts& DeviceFacts() const = 0;
    virtual bool IsAdTrackingAllowed() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void PlayHaptic(Device::Haptic haptic) = 0;
    virtual void StopHaptics() = 0;
    virtual void SetCursorVisible(bool isVisible) = 0;
};

} // namespace Engine
