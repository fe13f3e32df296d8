#include "killtest/ledger.hpp"
#include "killtest/road_ledger.hpp"
#include "killtest/store.hpp"
#include "support/process.hpp"

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include <sys/wait.h>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

using namespace Killtest;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// Every path of the tracker, so that a fault can be laid on one of them or on all.
const std::vector<std::string> TrackerPaths{"initialize",
                                            "updateSession",
                                            "updateSessionData",
                                            "updateSessionDataSuccess",
                                            "updatePlayerProgress",
                                            "performance",
                                            "updatePlayerAppsFlyerAttributes",
                                            "updatePlayerPushAttributes",
                                            "updatePlayerAbTestAttributes",
                                            "updatePlayerAdvertiserId"};
/// These take any reply of status 200 as success, so their rubbish comes with another status.
const std::set<std::string> StatusOnlyPaths{"updateSessionData", "updateSessionDataSuccess",
                                            "updatePlayerAbTestAttributes", "updatePlayerAdvertiserId"};
const std::vector<std::string> LastingValues{"PlayerLevel", "CurrencyAmount", "gmProgressLevel"};

constexpr auto Secret = "killtest-secret";
constexpr Seconds LookInterval = 200ms;
/// How often a round that kills at a level start reads what the playtest has told: the playtest plays a second of the
/// game in a few milliseconds.
constexpr Seconds StartWatchInterval = 1ms;
constexpr Seconds LongestStart = 60s;

struct Options {
    int rounds = 200;
    /// Every this many rounds, the real program takes the place of the playtest.
    int programEvery = 10;
    std::uint64_t seed = 1;
    double longestPlay = 5;
    std::filesystem::path dataFolder;
    std::filesystem::path playtest;
    std::filesystem::path program;
    bool isVerbose = false;
};

enum class Mood { Healthy, Outage, Stall, Rubbish };

const char* NameOf(Mood mood) {
    constexpr std::array Names{"healthy", "outage", "stall", "rubbish"};
    return Names.at(static_cast<std::size_t>(mood));
}

/// How the tracker answers from some moment on.
struct Spell {
    Seconds from{};
    Mood mood = Mood::Healthy;
    /// Empty for all of them.
    std::string path;
};

/// What one round does.
struct Plan {
    bool isProgram = false;
    /// After the start, or, for the program, after it has opened its store.
    Seconds killAfter{};
    /// For the playtest: killed at once when it has told of this many level starts, instead of after `killAfter`. A
    /// kill there finds whether the level that went before was kept.
    int killAtStart = 0;
    /// In order; the first from the start.
    std::vector<Spell> spells;
};

std::string Describe(const Spell& spell) {
    return fmt::format("{}{} from {:.2f} s", NameOf(spell.mood), spell.path.empty() ? "" : " on " + spell.path,
                       spell.from.count());
}

struct Summary {
    int rounds = 0;
    int programRounds = 0;
    int restartsOk = 0;
    /// Killed before it had opened its store.
    int earlyKills = 0;
    int regressions = 0;
    /// Days and coins in the store that break the promise about the road.
    int roadFaults = 0;
    std::int64_t lostReports = 0;
    int storeFaults = 0;
    std::vector<std::string> failures;
    std::map<std::string, std::int64_t> lasting;
    /// What the trackers took, by kind.
    std::map<std::string, std::int64_t> received;
};

class Harness {
public:
    explicit Harness(const Options& options)
        : _options(options), _random(options.seed), _damagedStores(CountDamagedStores(options.dataFolder)) {}

    Summary Run();

private:
    Plan Draw(int round);
    void Play(int round, const Plan& plan);
    std::vector<std::string> Command(const Plan& plan, int round) const;
    /// Takes a look at the store and the tracker's count; false when the store cannot be read. `started` is the last
    /// level start that a killed game told of.
    bool Look(const TestTracker& tracker, bool isAfterKill, const std::string& when,
              const std::optional<Standing>& started = {});
    void Fail(const std::string& what);

    Options _options;
    std::mt19937_64 _random;
    TemporaryFolder _scratch;
    std::optional<VirtualDisplay> _display;
    Receipts _receipts;
    Ledger _ledger;
    RoadLedger _road;
    Summary _summary;
    /// A folder that is used again may have some from before.
    int _damagedStores;
    bool _hasHadStore = false;
};

void Impose(TestTracker& tracker, Mood mood, const std::string& only) {
    tracker.Recover();
    if (mood == Mood::Healthy)
        return;
    for (const std::string& path : TrackerPaths) {
        if (!only.empty() && path != only)
            continue;
        if (mood == Mood::Outage)
            tracker.Answer(path, TestTracker::Outage);
        else if (mood == Mood::Stall)
            tracker.Answer(path, TestTracker::Stall);
        else if (StatusOnlyPaths.contains(path))
            tracker.Answer(path, {502, "<html><body>Bad gateway</body></html>"});
        else
            tracker.Answer(path, {200, R"({"ServerReturnCode":0,"playerId":)"});
    }
}

/// The end of a log, which is where the reason is.
std::string Tail(const std::string& log) {
    constexpr std::size_t Kept = 2000;
    return log.size() > Kept ? "..." + log.substr(log.size() - Kept) : log;
}

bool HasEnded(pid_t process) {
    siginfo_t state{};
    return waitid(P_PID, static_cast<id_t>(process), &state, WEXITED | WNOHANG | WNOWAIT) != 0 || state.si_pid != 0;
}

/// Whether the process holds a lock on a whole file or folder: the game takes one on its data folder as it opens it.
bool HoldsFolderLock(pid_t process) {
    std::ifstream locks{"/proc/locks"};
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields{line};
        std::string number, kind, advisory, access, owner;
        fields >> number >> kind >> advisory >> access >> owner;
        if (kind == "FLOCK" && owner == std::to_string(process))
            return true;
    }
    return false;
}

Plan Harness::Draw(int round) {
    std::uniform_real_distribution<double> unit{0, 1};
    Plan plan;
    plan.isProgram = _options.programEvery > 0 && (round % _options.programEvery == 0 || round == _options.rounds);
    // Most kills come early, where starting and the first reports are.
    const double share = unit(_random);
    plan.killAfter = Seconds{0.02 + share * share * _options.longestPlay};
    if (!plan.isProgram && unit(_random) < 0.5)
        plan.killAtStart = std::uniform_int_distribution{1, 3}(_random);
    // Spread over the time that the program takes to start as well.
    const Seconds span = plan.killAfter + (plan.isProgram ? Seconds{2} : Seconds{});
    const int spells = std::uniform_int_distribution{1, 4}(_random);
    for (int index = 0; index < spells; ++index) {
        Spell& spell = plan.spells.emplace_back(index == 0 ? Seconds{} : span * unit(_random));
        const double roll = unit(_random);
        spell.mood = roll < 0.5 ? Mood::Healthy : roll < 0.65 ? Mood::Outage : roll < 0.8 ? Mood::Stall : Mood::Rubbish;
        if (spell.mood != Mood::Healthy && unit(_random) < 0.5)
            spell.path =
                TrackerPaths.at(std::uniform_int_distribution<std::size_t>{0, TrackerPaths.size() - 1}(_random));
    }
    std::ranges::sort(plan.spells, {}, &Spell::from);
    return plan;
}

std::vector<std::string> Harness::Command(const Plan& plan, int round) const {
    const std::string config = (_scratch.Path() / "tracker.json").string();
    const std::string seed = std::to_string(_options.seed * 1000 + static_cast<std::uint64_t>(round));
    const std::string data = _options.dataFolder.string();
    if (plan.isProgram)
        return {_options.program, "--data-dir", data, "--config", config, "--seed", seed, "--window", "270x585"};
    return {_options.playtest, "road", "--levels", "100000", "--seed",       seed,
            "--data-dir",      data,   "--config", config,   "--tell-starts"};
}

void Harness::Fail(const std::string& what) {
    fmt::print(stderr, "killtest: round {}: {}\n", _summary.rounds, what);
    _summary.failures.push_back(what);
}

std::int64_t StoredNumber(const Entries& entries, const std::string& key) {
    const auto found = entries.find(key);
    return found == entries.end() ? 0 : WholeNumber(found->second).value_or(0);
}

bool Harness::Look(const TestTracker& tracker, bool isAfterKill, const std::string& when,
                   const std::optional<Standing>& started) {
    const StoreReading store = ReadStore(_options.dataFolder, isAfterKill);
    // Whatever the game has let go of before the reading, the tracker had taken before that.
    _receipts.Take(tracker);
    if (!store.fault.empty()) {
        // Before the first run has made it, there is no store to read.
        if (isAfterKill && (_hasHadStore || store.fault != NoStore)) {
            ++_summary.storeFaults;
            Fail(fmt::format("the store {}", store.fault));
        }
        return false;
    }
    _hasHadStore = true;
    for (const auto& [unit, amount] : _ledger.Check(StoredReports(store.entries), _receipts.Counted())) {
        _summary.lostReports += amount;
        Fail(fmt::format("{} of \"{}\" lost {}", amount, unit, when));
    }
    for (const std::string& key : LastingValues) {
        const std::int64_t value = StoredNumber(store.entries, key);
        std::int64_t& last = _summary.lasting[key];
        if (value < last) {
            ++_summary.regressions;
            Fail(fmt::format("{} fell from {} to {} {}", key, last, value, when));
        }
        last = value;
    }
    if (store.entries.contains("PlayerLevel")) {
        const Standing stored{.day = StoredNumber(store.entries, "PlayerLevel"),
                              .coins = StoredNumber(store.entries, "CurrencyAmount")};
        for (const std::string& fault : _road.Check(stored, started)) {
            ++_summary.roadFaults;
            Fail(fmt::format("{} {}", fault, when));
        }
    }
    return true;
}

void Harness::Play(int round, const Plan& plan) {
    TestTracker tracker;
    _receipts.Restart();
    std::ofstream{_scratch.Path() / "tracker.json"} << fmt::format(R"({{"tracker": {{"url": "{}", "caFile": "{}"}}}})",
                                                                   tracker.Url(), tracker.AuthorityFile().string());
    if (plan.isProgram && !_display)
        _display.emplace();

    Process game{Command(plan, round)};
    const Clock::time_point start = Clock::now();
    const auto after = [](Seconds seconds) { return std::chrono::duration_cast<Clock::duration>(seconds); };
    // The program is given time to open its store first, as it is there to show that it always can.
    Clock::time_point killAt = plan.isProgram         ? Clock::time_point::max()
                               : plan.killAtStart > 0 ? start + after(LongestStart)
                                                      : start + after(plan.killAfter);
    bool hasOpened = false;
    std::size_t spell = 0;
    Clock::time_point nextLook = start;
    while (!HasEnded(game.Id())) {
        const Clock::time_point now = Clock::now();
        for (; spell < plan.spells.size() && now - start >= plan.spells[spell].from; ++spell)
            Impose(tracker, plan.spells[spell].mood, plan.spells[spell].path);
        if (plan.killAtStart > 0 && std::ssize(ToldStarts(game.Output())) >= plan.killAtStart)
            break;
        if (hasOpened) {
            if (now >= nextLook) {
                Look(tracker, false, "while it ran");
                nextLook = now + after(LookInterval);
            }
        } else if (HoldsFolderLock(game.Id())) {
            // Looked at from the next time on: the lock is taken just before the store is opened.
            hasOpened = true;
            if (plan.isProgram)
                killAt = now + after(plan.killAfter);
        }
        if (now >= killAt || (!hasOpened && now - start > LongestStart))
            break;
        std::this_thread::sleep_for(
            std::min(after(plan.killAtStart > 0 ? StartWatchInterval : LookInterval), killAt - now));
    }
    const int status = game.Stop(SIGKILL);
    const std::string what = plan.isProgram ? "the program" : "the playtest";
    bool isSound = true;
    if (status != -SIGKILL) {
        isSound = false;
        Fail(fmt::format("{} ended by itself with status {}: {}", what, status, Tail(game.Errors())));
    } else if (plan.isProgram && !hasOpened) {
        isSound = false;
        Fail(fmt::format("{} did not open its store in {} s: {}", what, LongestStart.count(), Tail(game.Errors())));
    }
    for (const char* sign : {"damaged", "cannot be saved"}) {
        if (game.Errors().find(sign) != std::string::npos) {
            isSound = false;
            Fail(fmt::format("{} said that its progress is {}: {}", what, sign, Tail(game.Errors())));
        }
    }
    if (const int damaged = CountDamagedStores(_options.dataFolder); damaged > _damagedStores) {
        isSound = false;
        Fail(fmt::format("{} set its store aside as damaged", what));
        _damagedStores = damaged;
    }
    const std::vector<Standing> starts = ToldStarts(game.Output());
    const std::optional<Standing> started = starts.empty() ? std::nullopt : std::optional{starts.back()};
    isSound = Look(tracker, true, "after the kill", started) && isSound;
    _summary.restartsOk += isSound && hasOpened;
    _summary.earlyKills += isSound && !hasOpened;
    if (_options.isVerbose) {
        std::vector<std::string> spells;
        for (const Spell& spell : plan.spells | std::views::take(spell))
            spells.push_back(Describe(spell));
        const std::string moment = plan.killAtStart > 0 ? fmt::format(" as level {} started", starts.size()) : "";
        fmt::print("round {}: {} killed after {:.2f} s{}{}; tracker {}; level {}, coins {}\n", round, what,
                   Seconds{Clock::now() - start}.count(), moment, hasOpened ? "" : " before it opened its store",
                   fmt::join(spells, ", "), _summary.lasting["PlayerLevel"], _summary.lasting["CurrencyAmount"]);
    }
}

Summary Harness::Run() {
    setenv("STANDSTILL_TRACKER_SECRET", Secret, /*replace=*/1);
    for (int round = 1; round <= _options.rounds; ++round) {
        _summary.rounds = round;
        const Plan plan = Draw(round);
        _summary.programRounds += plan.isProgram;
        Play(round, plan);
    }
    for (const auto& [unit, amount] : _receipts.Counted())
        _summary.received[unit.substr(0, unit.find(' '))] += amount;
    if (_summary.lasting["PlayerLevel"] <= 1 && _summary.lasting["CurrencyAmount"] <= 0)
        Fail("the game made no progress, so the rounds have shown nothing");
    return _summary;
}

} // namespace

int main(int argumentCount, char** arguments) {
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    Options options{.playtest = here / "playtest", .program = here / "standstill"};
    CLI::App parser{"Kills the game again and again on one data folder, and checks that nothing that it had stored is "
                    "lost."};
    parser.add_option("--rounds", options.rounds, "How many times the game is killed")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    parser
        .add_option("--program-every", options.programEvery,
                    "Every this many rounds, and in the last, the real program runs under Xvfb; 0 for never")
        ->capture_default_str();
    parser.add_option("--seed", options.seed, "Seeds the moments of the kills and the tracker's moods")
        ->capture_default_str();
    parser.add_option("--longest-play", options.longestPlay, "The longest time before a kill, in seconds")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    parser.add_option("--data-dir", options.dataFolder, "Kept after the run (default: a temporary folder)");
    parser.add_option("--playtest", options.playtest, "The headless game (default: the one beside this program)")
        ->check(CLI::ExistingFile);
    parser.add_option("--program", options.program, "The real game (default: the one beside this program)")
        ->check(CLI::ExistingFile);
    parser.add_flag("--verbose", options.isVerbose, "Print a line for each round");
    CLI11_PARSE(parser, argumentCount, arguments);

    try {
        std::optional<TemporaryFolder> temporary;
        if (options.dataFolder.empty())
            options.dataFolder = temporary.emplace().Path() / "data";
        options.dataFolder = std::filesystem::absolute(options.dataFolder);
        const Summary summary = Harness{options}.Run();
        const nlohmann::ordered_json report{{"rounds", summary.rounds},
                                            {"programRounds", summary.programRounds},
                                            {"restartsOk", summary.restartsOk},
                                            {"earlyKills", summary.earlyKills},
                                            {"regressions", summary.regressions},
                                            {"roadFaults", summary.roadFaults},
                                            {"lostReports", summary.lostReports},
                                            {"storeFaults", summary.storeFaults},
                                            {"level", summary.lasting.at("PlayerLevel")},
                                            {"coins", summary.lasting.at("CurrencyAmount")},
                                            {"received", summary.received},
                                            {"failures", summary.failures.size()}};
        fmt::print("{}\n", report.dump());
        return summary.failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "killtest: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
