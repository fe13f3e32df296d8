/*
 * Runs the built program as a process of its own and judges it from outside, by its exit status,
 * output, window and stored files. Settings reach it through options and through the environment,
 * which it inherits from the test. The plain fixture takes the display away, so a start that gets
 * past its options ends with the complaint about the display. The window tests bring a virtual
 * display and stop the game with a signal.
 */
#include "support/process.hpp"
#include "support/test_tracker.hpp"

#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

class Program : public testing::Test {
protected:
    // Clears what the user's own session or an earlier test may have set, since each started
    // process inherits this environment.
    Program() {
        for (const char* variable :
             {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "STANDSTILL_TRACKER_SECRET", "STANDSTILL_APPSFLYER_KEY"})
            unsetenv(variable);
        // Sends the program's data into the temporary folder, where the tests look for it under
        // "standstill", and keeps it away from the user's own.
        setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    }

    static Process Start(std::vector<std::string> options) {
        // The program is looked for beside the test's own executable, so the working directory
        // does not matter.
        options.insert(options.begin(), std::filesystem::canonical("/proc/self/exe").replace_filename("standstill"));
#ifdef STANDSTILL_EMULATOR
        // The macro holds a command line that is split at white space, so "run -a b" becomes three
        // arguments. They are inserted last and thus stand before the program's path.
        std::istringstream emulator{STANDSTILL_EMULATOR};
        options.insert(options.begin(), std::istream_iterator<std::string>{emulator}, {});
#endif
        return Process{options};
    }

    static void ExpectRefusal(const std::vector<std::string>& options, const std::string& reason) {
        Process game = Start(options);
        EXPECT_EQ(game.Wait(), 1) << reason;
        EXPECT_THAT(game.Errors(), HasSubstr(reason));
        // MatchesRegex has to match the whole text, so a second line, or one without the program's
        // name in front, fails.
        EXPECT_THAT(game.Errors(), testing::MatchesRegex("standstill: [^\n]+\n"));
    }

    TemporaryFolder folder;
};

/// With a window, on a display of the test's own.
class ProgramWindow : public Program {};

// The fixture has unset the display variables, so status 0 also shows that these options are dealt
// with before a display is needed.
TEST_F(Program, PrintsItsHelpAndVersionWithoutADisplay) {
    for (const auto& [option, text] : {std::pair{"--help", "--data-dir DIR"},
                                       {"--help", "STANDSTILL_TRACKER_SECRET"},
                                       {"--help", "STANDSTILL_APPSFLYER_KEY"},
                                       {"--help", "\"Settings\" in README.md"},
                                       {"--version", "Standstill 1."}}) {
        Process game = Start({option});
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_THAT(game.Output(), HasSubstr(text));
    }
}

TEST_F(Program, SaysInOneLineWhyItCannotStart) {
    ExpectRefusal({"--fly"}, "--fly");
    ExpectRefusal({"--seed", "-1"}, "--seed");
    // One lacks a height, one has a width of zero and one has something left over after the
    // height.
    for (const char* size : {"500", "0x800", "400x800x2"})
        ExpectRefusal({"--window", size}, "expected WxH");
    ExpectRefusal({"--config", "absent.json"}, "absent.json: it cannot be read");
    // A folder exists but is no readable file, so it must be refused like the absent one.
    ExpectRefusal({"--config", folder.Path()}, "cannot be read");
    ExpectRefusal({"--config", folder.Write("cut.json", "{\n\"debugPanel\":\n")}, "cut.json: parse error");
    // Valid JSON is not enough: a list has no named settings. The next case has the right shape
    // but text as the value of debugPanel.
    ExpectRefusal({"--config", folder.Write("list.json", "[]")}, "not a JSON object");
    ExpectRefusal({"--config", folder.Write("type.json", R"({"debugPanel": "yes"})")}, "debugPanel");
    // With nothing wrong in the options, the start gets as far as the missing display.
    ExpectRefusal({}, "no display");
}

TEST_F(Program, WarnsInOneLineAtStartWhenANamedTrackerIsToGetNoSecret) {
    const auto named = folder.Write("named.json", R"({"tracker": {"url": "https://t.example/tracker"}})");
    struct Case {
        std::vector<std::string> options;
        const char* secret;
        bool isWarned;
    };
    // The warning needs both a named tracker and a missing secret, so either a secret or the lack
    // of a tracker keeps it away.
    for (const auto& [options, secret, isWarned] :
         {Case{{"--config", named}, nullptr, true}, Case{{"--config", named}, "s3cret", false},
          Case{{}, nullptr, false}}) {
        if (secret)
            setenv("STANDSTILL_TRACKER_SECRET", secret, /*replace=*/1);
        else
            unsetenv("STANDSTILL_TRACKER_SECRET");
        Process game = Start(options);
        // Each case ends for want of a display, so the warning has to be written before that.
        EXPECT_EQ(game.Wait(), 1) << "no display";
        const std::string warning = "warning: STANDSTILL_TRACKER_SECRET is not set, so the tracker at "
                                    "https://t.example/tracker is sent an empty secret; if it refuses, the game asks "
                                    "again every 10 s, and says nothing more\n";
        EXPECT_EQ(game.Errors().starts_with(warning), isWarned) << game.Errors();
        // The search starts behind the expected warning, or at 0 where there is none. The variable
        // must therefore be named once in the first case and not at all in the others.
        EXPECT_EQ(game.Errors().find("STANDSTILL_TRACKER_SECRET", isWarned ? warning.size() : 0), std::string::npos);
    }
}

TEST_F(ProgramWindow, OpensItsWindowKeepsASecondCopyOutAndQuitsCleanlyOnSigterm) {
    // Declared before the game's process, so it is destroyed after it and the game keeps its
    // display to the end.
    const VirtualDisplay display;
    Process game = Start({"--window", "270x585"});
    // The preferences file shows that the game is up and has opened its data folder, which the
    // refusal below depends on.
    ASSERT_TRUE(Eventually([&] { return exists(folder.Path() / "standstill/prefs.sqlite3"); })) << game.Errors();
    Process search{{"xdotool", "search", "--name", "^Standstill$", "getwindowgeometry"}};
    search.Wait();
    EXPECT_THAT(search.Output(), HasSubstr("270x585"));

    // This is the folder that the first copy uses by default. It must be refused while that copy
    // still runs, so the order of these steps matters.
    ExpectRefusal({"--data-dir", folder.Path() / "standstill"}, "Another copy");

    // Status 0 shows that the game handled the signal and left in order, since death by the signal
    // would not give 0.
    EXPECT_EQ(game.Stop(SIGTERM), 0) << game.Errors();
}

TEST_F(ProgramWindow, KeepsBothSecretsOutOfItsVerboseLogAndItsData) {
    // Each character changes in the form, in JSON, or both.
    constexpr auto TrackerSecret = R"(a+b/c=d&e f%"\)";
    const std::string forms[] = {TrackerSecret,
                                 R"(a%2Bb%2Fc%3Dd%26e%20f%25%22%5C)",
                                 R"(a%2bb%2fc%3dd%26e%20f%25%22%5c)",
                                 R"(a%2Bb%2Fc%3Dd%26e+f%25%22%5C)",
                                 R"(a+b/c=d&e f%\"\\)",
                                 R"(a+b\/c=d&e f%\"\\)",
                                 R"(a\u002Bb\u002Fc\u003Dd\u0026e\u0020f\u0025\u0022\u005C)"};
    constexpr auto AttributionKey = "K3yOfTwentyTwoLetters0";
    setenv("STANDSTILL_TRACKER_SECRET", TrackerSecret, /*replace=*/1);
    setenv("STANDSTILL_APPSFLYER_KEY", AttributionKey, /*replace=*/1);
    TestTracker tracker;
    tracker.Echo(400);
    // Doubled braces are fmt's way to write single ones, so only the two "{}" are filled in.
    const auto settings = folder.Write("mine.json", fmt::format(R"({{"tracker": {{"url": "{}", "caFile": "{}"}}}})",
                                                                tracker.Url(), tracker.AuthorityFile().string()));
    const VirtualDisplay display;
    Process game = Start({"--verbose", "--window", "270x585", "--config", settings.string()});
    // This line shows that the exchange with the tracker is over, so the log holds whatever was
    // written about it.
    ASSERT_TRUE(Eventually([&] { return game.Errors().find("Initialization FAILED") != std::string::npos; }))
        << game.Errors();
    // Other programs of the user read the environment that the game began with.
    std::ifstream environment{fmt::format("/proc/{}/environ", game.Id())};
    // Read while the game runs, as the entry under /proc goes with the process. It shows the
    // memory of the starting environment, which unsetenv alone leaves as it was: the name must
    // remain there with its value gone.
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>{environment}, {}),
                testing::AllOf(HasSubstr("STANDSTILL_TRACKER_SECRET="), testing::Not(HasSubstr(TrackerSecret)),
                               testing::Not(HasSubstr(AttributionKey))));
    EXPECT_EQ(game.Stop(SIGTERM), 0);

    ASSERT_THAT(tracker.Received("initialize"), testing::Not(testing::IsEmpty()));
    // The tracker must get the real secret, so the masking may touch the log but not the request.
    EXPECT_EQ(TestTracker::FieldOf(tracker.Received("initialize").at(0), "secretKey"), TrackerSecret);
    // The masked fields prove that the request was logged in both shapes. Without them an empty
    // log would pass the checks for absence.
    EXPECT_THAT(game.Errors(), testing::AllOf(HasSubstr("clientApiVersion=1.2&secretKey=***&gameId="),
                                              HasSubstr(R"("clientApiVersion":"1.2","secretKey":"***")"),
                                              testing::Not(HasSubstr(AttributionKey))));
    for (const std::string& form : forms)
        EXPECT_THAT(game.Errors(), testing::Not(HasSubstr(form)));
    std::string stored;
    for (const auto& file : std::filesystem::recursive_directory_iterator{folder.Path() / "standstill"}) {
        // The walk also yields folders, which have no content to read. The game has stopped by
        // now, so the files no longer change.
        if (file.is_regular_file())
            stored += folder.Read(std::filesystem::relative(file.path(), folder.Path()).string());
    }
    // The word "attribution" must turn up, which shows that real data was read before the absence
    // of the secrets is taken to mean anything.
    EXPECT_THAT(stored, testing::AllOf(HasSubstr("attribution"), testing::Not(HasSubstr(TrackerSecret)),
                                       testing::Not(HasSubstr(AttributionKey))));
}

} // namespace
