/*
 * Plays the game from the command line and reports how it went, as a line of JSON and an exit
 * code. The parser fills Options, Run builds a game from them, and Play seats a scripted player or
 * the monkey at it and sums up the outcome in a word: "won", "lost", "completed" or "stuck". Run
 * prints its report only after the game has been destroyed, and turns that word and the count of
 * logged exceptions into the exit code.
 */
#include "game/flow/game_config.hpp"
#include "game/flow/player_data.hpp"
#include "playtest/headless_game.hpp"
#include "playtest/monkey.hpp"
#include "playtest/players.hpp"
#include "playtest/tour.hpp"

#include <ranges>
#include <set>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

using namespace Playtest;

namespace {

// The values here are the defaults of the command line, as the parser overwrites only what is
// given. The level has no usable default and is therefore required there.
struct Options {
    std::string level;
    std::string outcome = "win";
    std::uint64_t seed = 1;
    double fps = 60;
    int levels = 1;
    bool declines = false;
    bool isVerbose = false;
    bool tellsStarts = false;
    std::string shots;
    double minutes = 10;
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;
};

// Entries are taken as they stand: spaces are kept, and two commas in a row give an empty entry.
std::vector<std::string> ListOf(const std::string& text) {
    std::vector<std::string> entries;
    for (const auto& entry : std::views::split(text, ','))
        entries.emplace_back(entry.begin(), entry.end());
    return entries;
}

/// How much of both lists the road has been through, and what it met on the way.
void PrintRoadSights(const Tour& tour) {
    const std::vector<std::string> main = ListOf(GameConfig::Instance().SequentialGameOrder.Value());
    const std::vector<std::string> guards = ListOf(GameConfig::Instance().SequentialGuardGameOrder.Value());
    std::set<int> mainEntries;
    std::set<std::string> guardEntries;
    for (const PlayedLevel& level : tour.Played()) {
        // Guard levels are told apart by key, main ones by their place in the list, so a key
        // listed twice there counts as two entries. With 20 entries, days 1 and 21 both give place
        // 0 and count once. The checks keep the remainder from a division by zero and from
        // negative places.
        if (level.isGuards)
            guardEntries.insert(level.key);
        else if (!main.empty() && level.day > 0)
            mainEntries.insert((level.day - 1) % static_cast<int>(main.size()));
    }
    const RoadSights& sights = tour.Sights();
    fmt::print("main list: {} of {} entries, guard list: {} of {} levels, side choices: {}, interstitials: {}, "
               "piggy bank bursts: {}\n",
               mainEntries.size(), main.size(), guardEntries.size(), guards.size(), sights.sideChoices,
               sights.interstitials, sights.piggyBankBursts);
}

// Both subjects run on the game's own level order, so Run names no single level for them, and they
// end as "completed" instead of won or lost.
bool IsRoad(const Options& options) {
    return options.level == "road" || options.level == "monkey";
}

// The game has to be alive throughout, since the player data and the level lists are read from
// here.
std::string Play(const Options& options, HeadlessHost& game) {
    Seat seat{game, options.seed};
    seat.wantsToWin = options.outcome == "win";
    seat.shotFolder = options.shots;
    Tour tour{seat};
    tour.declinesSecondChances = options.declines;
    // The kill test's ReadStart parses this line word for word, so the two have to change
    // together.
    if (options.tellsStarts)
        tour.onLevelStart = [](const PlayedLevel& level) {
            // At once, for a watcher that may kill this process at any moment.
            fmt::print("started day {} with {} coins\n", level.day, PlayerData::Instance().CurrencyAmount());
            // Output to a pipe is buffered, and a kill would take an unflushed line with it.
            std::fflush(stdout);
        };
    // The monkey goes by the minutes and ignores the number of levels. It returns before the list
    // of levels and the road's sights are printed.
    if (options.level == "monkey") {
        Monkey monkey{game, seat, tour};
        const bool hasGotOn = monkey.Run(options.minutes);
        fmt::print("{} handovers, {} levels\n", monkey.Handovers(), tour.Played().size());
        return hasGotOn ? "completed" : "stuck";
    }
    const bool hasFinished = tour.Play(options.levels);
    for (const PlayedLevel& level : tour.Played())
        fmt::print("{} {}\n", level.key, level.isWon ? "won" : "lost");

    if (IsRoad(options))
        PrintRoadSights(tour);
    if (!hasFinished)
        return "stuck";
    if (IsRoad(options))
        return "completed";
    // One level against the wish decides the result. A player out to win gets "won" if all were
    // won, and otherwise "lost"; one out to lose gets "lost" if all were lost, and otherwise
    // "won".
    const bool isAsWanted =
        std::ranges::all_of(tour.Played(), [&](const auto& level) { return level.isWon == seat.wantsToWin; });
    return isAsWanted == seat.wantsToWin ? "won" : "lost";
}

// A settings file also opens the loopback network; without one the game has no network at all.
int Run(const Options& options) {
    Log::SetQuietestPrinted(options.isVerbose ? Log::Channel::Info : Log::Channel::Error);
    std::string result;
    double seconds = 0;
    {
        // A reply is waited for briefly, so a tracker that stalls slows the road without stopping it.
        HeadlessGame game{{.seed = options.seed,
                           .onlyLevel = IsRoad(options) ? "" : options.level,
                           .settingsFile = options.settingsFile,
                           .reachesLoopback = !options.settingsFile.empty(),
                           .patience = std::chrono::milliseconds{100},
                           .dataFolder = options.dataFolder}};
        game.SetFrameRate(options.fps);
        result = Play(options, game);
        // Read while the game still exists. The block then ends its life, so that exceptions
        // logged during shutdown are in the count below.
        seconds = game.Seconds();
    }
    const nlohmann::ordered_json report{{"level", options.level},
                                        {"result", result},
                                        {"seconds", std::round(seconds * 10) / 10},
                                        {"errors", Log::ExceptionCount()}};
    fmt::print("{}\n", report.dump());
    // "stuck" matches neither outcome and so fails. With "lose" asked for, "lost" is the success,
    // but a single logged exception still makes the run fail.
    const bool isAsAsked = result == "completed" || result == (options.outcome == "win" ? "won" : "lost");
    return isAsAsked && Log::ExceptionCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argumentCount, char** arguments) {
    // The accepted keys come from the table of players, so a level without a player is turned down
    // before a game is built.
    std::vector<std::string> subjects = LevelKeys();
    subjects.emplace_back("road");
    subjects.emplace_back("monkey");
    Options options;
    CLI::App parser{"Plays the real game without a window, with scripted players that use only the pointer."};
    parser
        .add_option("level", options.level,
                    "A level key, \"road\" for the default order, or \"monkey\" for the default order in disorder")
        ->required()
        ->check(CLI::IsMember(subjects));
    parser.add_option("--outcome", options.outcome, "What the player tries for")->check(CLI::IsMember({"win", "lose"}));
    parser.add_option("--seed", options.seed);
    parser.add_option("--fps", options.fps)->check(CLI::Range(10, 1000));
    parser.add_option("--levels", options.levels, "How many levels to play in a row")->check(CLI::PositiveNumber);
    parser.add_flag("--decline", options.declines, "Decline second chances");
    parser.add_option("--shots", options.shots, "A folder for screenshots of the key moments");
    parser.add_flag("--verbose", options.isVerbose, "Print the game's log");
    parser.add_flag("--tell-starts", options.tellsStarts,
                    "Print a line as each level starts, with the day and the coins that the player has");
    parser.add_option("--minutes", options.minutes, "How long the monkey plays, in simulated minutes")
        ->check(CLI::PositiveNumber);
    parser.add_option("--data-dir", options.dataFolder, "A data folder to play on and keep (default: a temporary one)");
    parser
        .add_option("--config", options.settingsFile,
                    "A settings file over config/deployment.json, whose tracker is reached if it is on loopback")
        ->check(CLI::ExistingFile);
    // Leaves main on a bad command line, and also after printing the help, with the parser's exit
    // code.
    CLI11_PARSE(parser, argumentCount, arguments);
    // Catching here makes sure that the stack unwinds, so a game that was built is shut down and
    // its temporary folder removed.
    try {
        return Run(options);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "playtest: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
