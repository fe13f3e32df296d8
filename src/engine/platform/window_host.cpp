/*
 * Implements the Host interface for a desktop window by passing its calls to the window, transport
 * and vibrator. PollEvents sets the pace: it waits for the next frame, handles window events,
 * advances the network and then passes on a quit signal. The signal handler only sets a flag,
 * which this loop picks up.
 */
#include "engine/platform/window_host.hpp"

#include "engine/application.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/private/desktop.hpp"
#include "engine/platform/private/transport.hpp"
#include "engine/platform/private/vibrator.hpp"
#include "engine/platform/private/window.hpp"
#include "engine/time/time.hpp"

#include <csignal>
#include <thread>

#include <fmt/format.h>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int MinimisedTickMilliseconds = 100;

// A signal handler may safely write little else than this type, so the quitting itself is left to
// PollEvents.
volatile std::sig_atomic_t wasSignalledToQuit = 0;

class WindowHost final : public Host {
public:
    explicit WindowHost(const WindowPlan& plan) : _window(plan) {}

    // Counts on the steady clock, so changes to the system's time do not disturb it.
    double Seconds() const override { return Duration{Clock::now() - _start}.count(); }
    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }

    void PollEvents() override {
        if (Application::IsMinimised())
            SDL_WaitEventTimeout(nullptr, MinimisedTickMilliseconds);
        else
            AwaitNextFrame();
        _window.PollEvents();
        _transport.Pump();
        if (wasSignalledToQuit) {
            // Passed on once: a later window starts without it.
            wasSignalledToQuit = 0;
            Application::Quit();
        }
    }

    void Present() override { _window.Draw(); }

    Network::Reachability CurrentReachability() const override { return Desktop::CurrentReachability(); }
    Operation<Network::Response> Post(const Network::Request& request) override { return _transport.Post(request); }
    Operation<int> Ping(const std::string& address, float timeoutSeconds) override {
        return _transport.Ping(address, timeoutSeconds);
    }

    const Device::Facts& DeviceFacts() const override { return _facts; }
    bool IsAdTrackingAllowed() const override { return true; }
    void PlayHaptic(Device::Haptic haptic) override { _vibrator.Play(haptic); }
    void StopHaptics() override { _vibrator.Stop(); }
    void SetCursorVisible(bool isVisible) override { SDL_ShowCursor(isVisible ? SDL_ENABLE : SDL_DISABLE); }
    void OpenUrl(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0)
            Log::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
    }

private:
    /// Vertical sync alone is not relied on: some displays ignore it, and many do for a hidden window.
    void AwaitNextFrame() {
        std::this_thread::sleep_until(_nextFrame);
        // A target of 0 or less means the display's own rate, which is never 0, so the division is
        // sound.
        const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : _window.RefreshRate();
        const auto period = std::chrono::round<Clock::duration>(Duration{1.0 / rate});
        // After a delay the schedule restarts from now. With a frame due at 100 ms, a period of 17
        // and the time at 150, the next is due at 150, not 117, so no burst of frames follows.
        _nextFrame = std::max(_nextFrame + period, Clock::now());
    }

    // Members are built in this order: the window starts SDL's video first, and _nextFrame needs
    // _start.
    Window _window;
    Vibrator _vibrator;
    Transport _transport{Transport::Reach::Anywhere};
    Device::Facts _facts = Desktop::ReadFacts();
    Clock::time_point _start = Clock::now();
    Clock::time_point _nextFrame = _start;
};

} // namespace

std::unique_ptr<Host> OpenWindowHost(const WindowPlan& plan) {
    // Set before the window opens, so a signal during start-up is remembered until the first
    // PollEvents.
    for (const int signal : {SIGTERM, SIGINT})
        std::signal(signal, [](int) { wasSignalledToQuit = 1; });
    return std::make_unique<WindowHost>(plan);
}

} // namespace Engine
