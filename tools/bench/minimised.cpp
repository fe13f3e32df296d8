#include "bench/child.hpp"
#include "bench/measures.hpp"
#include "playtest/headless_game.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

#include <fmt/format.h>
#include <unistd.h>

namespace Bench {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// Long enough for the first level to be on the screen, and for a pause to settle.
constexpr Seconds SettleTime{3};
constexpr Seconds ShownTime{5};
/// At 100 clock ticks a second, one tick in this time is 0.1 %.
constexpr Seconds MinimisedTime{10};
constexpr Seconds Patience{30};

/// User and system time so far.
double ProcessorSeconds(pid_t process) {
    std::ifstream file{fmt::format("/proc/{}/stat", process)};
    const std::string stat{std::istreambuf_iterator<char>{file}, {}};
    // The name in brackets may hold blanks; the fields after it do not. User and system time are the 12th and 13th.
    std::istringstream fields{stat.substr(stat.rfind(')') + 2)};
    std::string field;
    for (int index = 0; index < 11; ++index)
        fields >> field;
    long user = 0;
    long system = 0;
    if (!(fields >> user >> system))
        throw std::runtime_error("Cannot read the processor time of the game");
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ProcessorPercent(pid_t process, Seconds span) {
    const double before = ProcessorSeconds(process);
    const Clock::time_point start = Clock::now();
    std::this_thread::sleep_for(span);
    const double used = ProcessorSeconds(process) - before;
    return std::round(used / Seconds{Clock::now() - start}.count() * 1000) / 10;
}

std::string AwaitWindow(const std::string& name) {
    for (const Clock::time_point start = Clock::now(); Clock::now() - start < Patience;) {
        Child search{{"xdotool", "search", "--name", name}};
        const std::string window = search.ReadLine();
        search.Wait();
        if (!window.empty())
            return window;
        std::this_thread::sleep_for(std::chrono::milliseconds{100});
    }
    throw std::runtime_error("The game's window did not appear");
}

class DataFolder {
public:
    DataFolder() : _path(Playtest::MakeTemporaryFolder()) {}
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace

Json MeasureMinimised(const std::string& program) {
    Child display{{"Xvfb", "-displayfd", "1", "-screen", "0", "1366x768x24", "-nolisten", "tcp", "-noreset"},
                  /*keepsErrors=*/false};
    const std::string number = display.ReadLine();
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + number).c_str(), 1);
    for (const char* variable : {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        unsetenv(variable);

    const DataFolder data;
    Child game{{program, "--window", "270x585", "--data-dir", data.Path().string()}};
    const std::string window = AwaitWindow("^Standstill$");
    std::this_thread::sleep_for(SettleTime);
    const double shown = ProcessorPercent(game.Id(), ShownTime);

    // Without a window manager, an iconify request goes unanswered; taking the window off the screen is what a
    // window manager does with it.
    Capture({"xdotool", "windowminimize", window});
    Capture({"xdotool", "windowunmap", window});
    std::this_thread::sleep_for(SettleTime);
    const double minimised = ProcessorPercent(game.Id(), MinimisedTime);
    if (game.Stop() != 0)
        throw std::runtime_error("The game did not end cleanly");
    return {{"name", "minimised"}, {"cpu_percent_shown", shown}, {"cpu_percent_minimised", minimised}};
}

} // namespace Bench
