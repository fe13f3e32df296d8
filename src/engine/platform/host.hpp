#pragma once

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

    /// Passes on what has happened since the last call, to `Input` and `Application`.
    virtual void PollEvents() = 0;
    /// Draws and shows the frame, if anybody is looking.
    virtual void Present() = 0;
};

} // namespace Engine
