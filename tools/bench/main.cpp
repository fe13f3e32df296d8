/*
 * Measures the cost of levels, crowds, launch, soak and a minimised game, and prints one line for
 * each. `main` picks the names, `MeasureApart` forks a child for each, and `MeasureNamed` chooses
 * the measurement inside that child. Levels and crowds share `Meter`, which hooks into the host's
 * frame events, draws each presented frame and collects the times. With `--launched-at`, the
 * program is instead the fresh process that the launch measurement times.
 */
#include "art/clips.hpp"
#include "art/figure.hpp"
#include "art/shapes.hpp"
#include "bench/measures.hpp"
#include "engine/application.hpp"
#include "engine/render/offscreen.hpp"
#include "game/flow/in_game_controller.hpp"
#include "playtest/headless_game.hpp"
#include "playtest/players.hpp"
#include "playtest/tour.hpp"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

using namespace Playtest;
using Json = nlohmann::ordered_json;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Hundredths(double value) {
    return std::round(value * 100) / 100;
}

// Takes a copy, so that sorting leaves the caller's samples in order. The index is rounded down:
// with 600 samples, a share of 0.99 gives 599 * 0.99 = 593.01, so the sample at 593. With no
// samples, `at` throws and the measurement fails.
double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return Hundredths(samples.at(static_cast<std::size_t>(static_cast<double>(samples.size() - 1) * share)));
}

/// Draws and times every frame, from the start of its tick; the players' thinking in between is left out.
class Meter : public Tracked {
public:
    /// Frames count from the one in which `loaded` first gives something. One in which it changes is a load.
    Meter(HeadlessHost& host, std::function<Ref<Component>()> loaded) : _loaded(std::move(loaded)) {
        // `Polled` marks the start of a tick and `Presented` its end, so the time between the two
        // is the simulation's.
        host.Polled.Add(this, [this] { _tickStart = Clock::now(); });
        host.Presented.Add(this, &Meter::Draw);
    }

    // Keeps the longest load, so several loads in one run report the worst.
    void NoteLoad(double milliseconds) { _load = std::max(_load, milliseconds); }

    Json Report(const std::string& name) const {
        rusage usage{};
        // On Linux, `ru_maxrss` is the peak in KiB, so dividing by 1024 gives MiB. It covers the
        // whole process, which is one reason for measuring each name in its own.
        getrusage(RUSAGE_SELF, &usage);
        return {{"name", name},
                {"sim_ms_p50", Percentile(_sims, 0.5)},
                {"sim_ms_p99", Percentile(_sims, 0.99)},
                {"frame_ms_p50", Percentile(_frames, 0.5)},
                {"frame_ms_p99", Percentile(_frames, 0.99)},
                {"draw_calls", _most.drawCalls},
                {"triangles", _most.triangles},
                {"load_ms", Hundredths(_load)},
                {"rss_mb", usage.ru_maxrss / 1024}};
    }

private:
    void Draw() {
        // Read before drawing, so that it holds the simulation alone; the frame time below
        // includes both.
        const double sim = MillisecondsSince(_tickStart);
        const FrameStats stats = Offscreen::DrawFrame();
        const Ref<Component> subject = _loaded();
        // Frames before the subject exists are drawn but not counted.
        if (!subject)
            return;
        // A new subject means that this tick did the loading. Its time goes to the load figure and
        // stays out of the samples, where it would distort the 99th percentile.
        if (std::exchange(_subject, subject) != subject)
            return NoteLoad(sim);
        _sims.push_back(sim);
        _frames.push_back(MillisecondsSince(_tickStart));
        // The two maxima are independent and may come from different frames.
        _most = {std::max(_most.drawCalls, stats.drawCalls), std::max(_most.triangles, stats.triangles)};
    }

    std::function<Ref<Component>()> _loaded;
    Ref<Component> _subject;
    Clock::time_point _tickStart;
    std::vector<double> _sims;
    std::vector<double> _frames;
    FrameStats _most;
    double _load = 0;
};

Json MeasureLevel(const std::string& key) {
    HeadlessGame game{1, key};
    // Declared after `game`, so it is destroyed first, while the host that it listens to still
    // exists.
    const Meter meter{game, [] { return InGameController::Instance()->CurrentLevel(); }};
    Seat seat{game, 1};
    if (!Tour{seat}.Play(1))
        throw std::runtime_error("The player got stuck in " + key);
    return meter.Report(key);
}

void BuildCrowd(SceneObject& root, int count) {
    // Makes about twice as many rows as columns: 60 figures give sqrt(30), cut to 5 columns and 12
    // rows; 300 give 12 columns and 25 rows. A count below 2 would give no columns and a division
    // by zero.
    const int columns = static_cast<int>(std::sqrt(count / 2));
    const auto width = static_cast<float>(columns);
    root.AddChild("Camera", {{0, 1.5f * width, -1.7f * width}, {30, 0, 0}}).Add<Camera>();
    root.AddChild("Sun", {.turn = {50, -30, 0}}).Add<Light>();
    AddMesh(root, "Ground", Shapes::Ground({400, 400}), {}, {Palette::Mint}).castsShadow = false;
    const AnimatorGraphPtr running = MakeGraph({{.states = {{"Run", Clips::Run()}}}});
    for (int index = 0; index < count; ++index) {
        const auto [row, column] = std::div(index, columns);
        // Centres the columns on x = 0: five of them stand at -2 to 2. Rows are 1.5 apart and lead
        // away from the camera, which sits at negative z.
        const Vec3 at{static_cast<float>(column) - (width - 1) / 2, 0, 1.5f * static_cast<float>(row)};
        const FigureLook look{.color = JerseyColor(index), .graph = running, .shadow = FigureShadow::Blob};
        // A random offset for each figure keeps the crowd from running in step.
        AddFigure(root, look, {.at = at}).animator->loopOffset = Random().Float();
        // Fails the measurement rather than report the cost of a crowd that is partly out of view.
        if (!root.GetInChildren<Camera>()->Sees(at))
            throw std::logic_error("A figure of the crowd is out of view");
    }
}

Json MeasureCrowd(const std::string& name, int count) {
    HeadlessHost host;
    // Hooked up before the launch, so that no frame goes by unmeasured.
    Meter meter{host, [] { return Camera::Main(); }};
    const Clock::time_point start = Clock::now();
    Application::Launch({.scene = [count](SceneObject& root) { BuildCrowd(root, count); }});
    // The scene is built inside `Launch`, before the frames stepped below, so its time has to be
    // handed to the meter explicitly.
    meter.NoteLoad(MillisecondsSince(start));
    host.StepFrames(600);
    Application::Shutdown();
    return meter.Report(name);
}

/// The road that the soak plays.
constexpr int SoakLevels = 200;

std::string ThisProgram() {
    // Resolves the link to the real path, which can be started again and whose folder can be
    // searched for a neighbouring program.
    return std::filesystem::canonical("/proc/self/exe");
}

Json MeasureNamed(const std::string& name) {
    if (name == "launch")
        return Bench::MeasureLaunch(ThisProgram());
    if (name == "soak")
        return Bench::MeasureSoak(SoakLevels);
    // Expects the game's binary in the same folder as this one.
    if (name == "minimised")
        return Bench::MeasureMinimised(std::filesystem::path{ThisProgram()}.replace_filename("standstill"));
    // The number after the five letters is the count: "crowd300" gives 300.
    if (name.starts_with("crowd"))
        return MeasureCrowd(name, std::stoi(name.substr(5)));
    // Whatever is left is a level key, since the parser accepts only the names in `all`.
    return MeasureLevel(name);
}

void Measure(const std::string& name, bool asJson) {
    const Json report = MeasureNamed(name);
    std::string line = fmt::format("{:<16}", name);
    for (const auto& [figure, value] : report.items())
        line += figure == "name" ? "" : fmt::format(" {} {:<7}", figure, value.dump());
    fmt::print("{}\n", asJson ? report.dump() : line);
}

/// Each in a process of its own, which starts with fresh static state and has its own peak of memory.
bool MeasureApart(const std::string& name, bool asJson) {
    // The parent waits before it starts the next one, so measurements do not compete for the
    // processor and their lines come out in order.
    const pid_t child = fork();
    // `std::exit` flushes the printed report and keeps the child from returning into the parent's
    // loop. A logged exception fails the measurement even if the report was printed.
    if (child == 0)
        std::exit(Log::Guarded([&] { Measure(name, asJson); }) && Log::ExceptionCount() == 0 ? EXIT_SUCCESS
                                                                                             : EXIT_FAILURE);
    int status = 0;
    // A failed fork gives -1, which must not reach `waitpid`, where it means any child. A status
    // of 0 is a normal exit with success; a signal gives another value.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

int main(int argumentCount, char** arguments) {
    std::vector<std::string> all = LevelKeys();
    all.insert(all.end(), {"crowd60", "crowd300", "launch", "soak", "minimised"});
    // Starts out as the full list, which stays in force when no names are given.
    std::vector<std::string> names = all;
    bool asJson = false;
    std::optional<std::int64_t> launchedAt;
    CLI::App parser{"Replays the scripted players, draws every frame at 540 x 1170 and reports what it cost. "
                    "\"launch\" times a fresh process up to the first level's first frame, \"soak\" plays 200 levels "
                    "without drawing them, and \"minimised\" runs the game on a virtual display."};
    parser.add_flag("--json", asJson, "Print one JSON object a line");
    parser.add_option("names", names, "What to measure; by default, everything")->check(CLI::IsMember(all));
    // The process that "launch" starts, given the steady clock's reading at its start.
    parser.add_option("--launched-at", launchedAt)->group("");
    CLI11_PARSE(parser, argumentCount, arguments);

    // Set before any fork, so the children inherit it.
    Log::SetQuietestPrinted(Log::Channel::Error);
    if (launchedAt) {
        fmt::print("{}\n", Bench::ReportLaunch(*launchedAt).dump());
        return Log::ExceptionCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    // The predicate does the measuring, and `count_if` visits every name, so one failure does not
    // stop the rest; it only changes the exit status.
    const auto failures =
        std::ranges::count_if(names, [&](const std::string& name) { return !MeasureApart(name, asJson); });
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
