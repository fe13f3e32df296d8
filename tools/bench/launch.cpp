#include "bench/child.hpp"
#include "bench/measures.hpp"
#include "engine/application.hpp"
#include "engine/render/offscreen.hpp"
#include "game/flow/in_game_controller.hpp"
#include "playtest/headless_game.hpp"

#include <thread>

#include <sys/resource.h>

namespace Bench {
namespace {

using namespace Game;

using Clock = std::chrono::steady_clock;

/// As often as a window on a 60 Hz display is drawn.
constexpr Clock::duration FramePeriod = std::chrono::microseconds{16667};
constexpr Clock::duration Patience = std::chrono::seconds{30};

} // namespace

Json MeasureLaunch(const std::string& bench) {
    const std::int64_t startedAt = Clock::now().time_since_epoch().count();
    return Json::parse(Capture({bench, "--launched-at", std::to_string(startedAt)}));
}

Json ReportLaunch(std::int64_t startedAtNanoseconds) {
    static_assert(std::is_same_v<Clock::period, std::nano>);
    const Clock::time_point startedAt{Clock::duration{startedAtNanoseconds}};
    // Frames run on the real clock, drawn and paced as a window's are, so that every fade and wait on the way takes
    // as long as it would for a player.
    Playtest::HeadlessGame game{1, ""};
    bool isLevelDrawn = false;
    game.Presented.Add(Engine::Owner::Process(), [&] {
        Engine::Offscreen::DrawFrame();
        isLevelDrawn = static_cast<bool>(InGameController::Instance()->CurrentLevel());
    });
    int frames = 0;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (!isLevelDrawn) {
        if (Clock::now() - startedAt > Patience)
            throw std::runtime_error("The first level did not appear");
        std::this_thread::sleep_until(nextFrame);
        nextFrame = std::max(nextFrame + FramePeriod, Clock::now());
        const Clock::time_point now = Clock::now();
        game.Step(now - std::exchange(lastFrame, now));
        ++frames;
    }
    const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - startedAt).count();
    // On a busy machine the wait can be longer than the work, which is the processor time of all threads.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto cpuMilliseconds = [](timeval time) {
        return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_usec) / 1000;
    };
    return {{"name", "launch"},
            {"launch_ms", std::round(milliseconds * 10) / 10},
            {"cpu_ms", std::round(cpuMilliseconds(usage.ru_utime) + cpuMilliseconds(usage.ru_stime))},
            {"frames", frames}};
}

} // namespace Bench
