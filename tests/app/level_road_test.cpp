/*
 * Plays whole roads of levels through the game's flow and checks which level comes next, what the
 * player is paid and what outlasts the process. Small registered levels take the place of real
 * ones, and the tests drive the panels between them by tapping buttons and advancing the world.
 * For the endings a copy of the process plays up to its quit or kill, and the test then launches
 * the same road again to see what was kept. Coins and status cross from that copy only through its
 * output and exit status.
 */
#include "game_flow.hpp"

#include <csignal>

#include <unistd.h>

#include "sdk/journal/journal.hpp"
#include "services/analytics/zep_analytics_controller.hpp"
#include "support/process.hpp"

using namespace GameFlowTests;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::Not;
using ZephyrAd::ZepAdController;

namespace {

enum class Ending { Quit, Kill };

const char* NameOf(Ending ending) {
    return ending == Ending::Quit ? "Quit" : "Kill";
}

// GoogleTest finds this by argument-dependent lookup and shows the name, not a bare value, when a
// parameterised case fails.
void PrintTo(Ending ending, std::ostream* out) {
    *out << NameOf(ending);
}

class LevelRoad : public GameFlow {
protected:
    /// Plays the running level's reward panel out with the plain reward.
    void TakeTheBaseReward() {
        // A failed ASSERT returns from this helper alone, so no button is tapped, but the calling
        // test runs on.
        ASSERT_TRUE(AwaitPanel(GameContentTypes::GameOverPanel));
        TapButton(DeclineButtonName);
    }

    /// Launches `road` in a copy of this process, which `play` leads up to its end. Gives the coins that it held then.
    int CoinsAtTheEnd(Ending ending, const nlohmann::json& road, const std::function<void()>& play) {
        // The captures refer to the copy's own memory, so whatever `play` changes in them there
        // never reaches the test.
        Process run{[&] {
            Launch(road);
            play();
            std::printf("coins=%d\n", Player().CurrencyAmount());
            // Neither SIGKILL nor _exit flushes the stdio buffers, so without this the coins line
            // could be lost.
            std::fflush(stdout);
            // Failures recorded in the copy are unknown to the test's own GoogleTest state. Status
            // 1 carries them over, since neither ending expects it.
            if (HasFailure())
                _exit(1);
            if (ending == Ending::Kill)
                std::raise(SIGKILL);
            // _exit runs no destructors, so a quit has to take the world down by hand. The kill
            // above never gets here, which is the whole difference between the two endings.
            world.reset();
            _exit(0);
        }};
        // Death by a signal is expected as the negated signal number, an orderly quit as 0.
        const int status = run.Wait();
        EXPECT_EQ(status, ending == Ending::Kill ? -SIGKILL : 0) << run.Output() << run.Errors();
        const std::string output = run.Output();
        const std::size_t coins = output.find("coins=");
        // Six is the length of "coins=", and stoi stops at the line's end: "coins=137" gives 137.
        // A missing line gives -1, which fails the callers' check for at least 100 coins.
        return coins == std::string::npos ? -1 : std::stoi(output.substr(coins + 6));
    }
};

TEST_F(LevelRoad, ALevelEndAsksForReviewAndAdThenReportsAdvancesAndClearsAwayBeforeTheSideChoice) {
    RegisterTestLevel("Won", true);
    // The player starts at level 2 with a choice every 2 levels, so the first end leads to level 3
    // and a side choice, and the second to level 4 and none.
    Launch({{"sequentialGameOrder", "Won"}, {"chooseSideLevelInterval", 2}},
           {{"PlayerLevel", 2}, {"gmProgressLevel", 2}});
    EXPECT_EQ(AwaitNextLevel(), "Won");

    std::vector<std::string> steps;
    int firstLevelReports = 0;
    const Owner test = *world;
    const auto noteInterstitial = [&] {
        // The count is read at the moment of the event, so the step's text shows whether the
        // review had been asked for before the ad.
        steps.push_back(fmt::format("interstitial, {} review asked", Preferences::GetInt("rateUsTotalTryCount")));
    };
    // Either event may fire, depending on whether an ad is at hand. Both leave the same text, so
    // the expected order holds in both cases.
    ZepAdController::InterstitialCantBeWatched.Add(test, noteInterstitial);
    ZepAdController::InterstitialStartAttempted.Add(test, noteInterstitial);
    ZephyrAnalytics::ZepAnalyticsController::ReportSent.Add(
        test, [&](const std::string& name, std::optional<float>, const auto&) {
            // The running number would expose a repeated report as "#2".
            if (name == "FirstLevelCompleted")
                steps.push_back(fmt::format("{} #{}, progress at {}", name, ++firstLevelReports,
                                            Preferences::GetInt("gmProgressLevel")));
        });
    PlayerData::Stats().at(StatKeys::PlayerLevel)->Changed.Add(test, [&] {
        steps.push_back(
            fmt::format("level {}, progress at {}", Player().PlayerLevel(), Preferences::GetInt("gmProgressLevel")));
    });
    Sdk::Journal::Recorded.Add(test, [&](const Sdk::Journal::Entry& entry) {
        if (entry.event.starts_with("reached_level_"))
            steps.push_back(entry.event);
    });
    TestLevel::onDisposed = [&] { steps.emplace_back("level destroyed"); };
    Nav::Panel()->Closed.Add(test, [&](const std::string& type) { steps.push_back("closed " + type); });
    Nav::Panel()->Opening.Add(test, [&](const std::string& type) { steps.push_back("opening " + type); });

    ASSERT_TRUE(AwaitPanel(GameContentTypes::GameOverPanel));
    // Steps from the playing level and from the panel's own opening are dropped, so the list
    // starts with the tap.
    steps.clear();
    TapButton(DeclineButtonName);
    ASSERT_TRUE(AwaitPanel(GameContentTypes::ChooseSidePanel));
    // ElementsAre fixes the order and allows no extra step. The report still sees progress at 2,
    // while the level's change sees 3, so the report has to go out before the progress is stored.
    EXPECT_THAT(steps, ElementsAre("interstitial, 1 review asked", "FirstLevelCompleted #1, progress at 2",
                                   "level 3, progress at 3", "reached_level_3", "level destroyed",
                                   "closed GameOverPanel", "opening ChooseSidePanel"));

    TapButton(DeclineButtonName);
    EXPECT_EQ(AwaitNextLevel(), "Won");
    ASSERT_TRUE(AwaitPanel(GameContentTypes::GameOverPanel));
    steps.clear();
    TapButton(DeclineButtonName);
    EXPECT_EQ(AwaitNextLevel(), "Won");
    EXPECT_THAT(steps, ElementsAre("interstitial, 2 review asked", "level 4, progress at 4", "level destroyed",
                                   "closed GameOverPanel", "opening InGamePanel"))
        << "the first level is reported once, and level 4 is no side choice with an interval of 2";
}

TEST_F(LevelRoad, ALostLevelStillAdvancesThroughTheRewardPanelAndCountsAsPassed) {
    RegisterTestLevel("Lost", false);
    RegisterTestLevel("Next", std::nullopt);
    // The second chance is stored as used, so that the loss leads to the reward panel. The last
    // check sees the flag cleared for the next level.
    Launch({{"sequentialGameOrder", "Lost,Next"}}, {{"SecondChanceUsed", 1}});
    EXPECT_EQ(AwaitNextLevel(), "Lost");
    TakeTheBaseReward();
    EXPECT_EQ(AwaitNextLevel(), "Next");
    EXPECT_EQ(Player().PlayerLevel(), 2);
    EXPECT_GE(Player().CurrencyAmount(), 100);
    EXPECT_EQ(Preferences::GetInt("gmProgressLevel"), 2) << "its progress step ended with status 1";
    EXPECT_FALSE(Player().SecondChanceUsed());
}

// One stored position on a road, with the level that must start there. The cases fit a position,
// counted from 1, of level - playedGuardLevel + 1: level 2 with guard level 1 starts at the second
// entry.
struct RoadCase {
    const char* road;
    std::int64_t level;
    std::int64_t playedGuardLevel;
    const char* played;
    // Number of entries passed over, each with one error line. The type is the one that count_if
    // returns.
    std::ptrdiff_t errors;

    friend void PrintTo(const RoadCase& one, std::ostream* out) {
        *out << '"' << one.road << "\" at level " << one.level << ", guard level " << one.playedGuardLevel;
    }
};

class KeysOnTheRoad : public GameFlow, public testing::WithParamInterface<RoadCase> {};

TEST_P(KeysOnTheRoad, AKeyWithoutALevelIsPassedOverWithAnErrorAndAPositionWraps) {
    RegisterTestLevel("Alpha", std::nullopt);
    RegisterTestLevel("Beta", std::nullopt);
    RegisterTestLevel("Gamma", std::nullopt);
    const RoadCase& one = GetParam();
    Launch({{"sequentialGameOrder", one.road}},
           {{"PlayerLevel", one.level}, {"PlayedGuardLevel", one.playedGuardLevel}});
    EXPECT_EQ(AwaitNextLevel(), one.played);
    const std::vector<std::string> errors = world->Logged(Log::Channel::Error);
    EXPECT_EQ(
        std::ranges::count_if(errors, [](const std::string& line) { return line.starts_with("There is no level"); }),
        one.errors);
}

// In the first road the second entry is empty, " Beta" keeps its space and so matches no level,
// and "Betta" is not registered: three errors, then Gamma. In the second both entries fail, and
// the main game steps in.
INSTANTIATE_TEST_SUITE_P(LevelRoad, KeysOnTheRoad,
                         testing::Values(RoadCase{"Alpha,, Beta,Betta,Gamma", 2, 1, "Gamma", 3},
                                         RoadCase{"Nope, Alpha", 1, 1, "MainGame", 2},
                                         // Position -1: the last but one entry.
                                         RoadCase{"Alpha,Beta,Gamma", 1, 3, "Beta", 0},
                                         // Position 0: the last entry.
                                         RoadCase{"Alpha,Beta,Gamma", 1, 2, "Gamma", 0}));

// Three free levels and two guard levels come round at different times, so the lists must keep
// separate positions: after G1 the free side goes on with C, and after C and G2 it starts again at
// A.
TEST_F(LevelRoad, GoesRoundBothListsPastTheirLastEntriesAgainAndAgain) {
    for (const char* key : {"A", "B", "C", "G1", "G2"})
        RegisterTestLevel(key, true);
    Launch({{"sequentialGameOrder", "A,B,C"}, {"sequentialGuardGameOrder", "G1,G2"}, {"chooseSideLevelInterval", 1}});
    std::vector<std::string> played{AwaitNextLevel()};
    // At each side choice the free side and the guard side take turns.
    for (int choice = 0; choice < 11; ++choice) {
        TakeTheBaseReward();
        ASSERT_TRUE(AwaitPanel(GameContentTypes::ChooseSidePanel)) << "after " << played.back();
        // Declining takes the free side and watching a video takes the guard side. Eleven choices
        // after the first level make the twelve entries expected below.
        if (choice % 2 == 0)
            TapButton(DeclineButtonName);
        else
            WatchVideo();
        played.push_back(AwaitNextLevel());
    }
    EXPECT_THAT(played, ElementsAre("A", "B", "G1", "C", "G2", "A", "G1", "B", "G2", "C", "G1", "A"));
}

TEST_F(LevelRoad, ALevelEndsOnceHoweverOftenItIsAskedTo) {
    RegisterTestLevel("Eager", std::nullopt, [](TestLevel& level) {
        // The four calls come in one callback and contradict each other. Only the first, a win,
        // may count.
        level.After(GameSeconds(0.25f), [&level] {
            level.Complete(true);
            level.Complete(false);
            LevelBehaviour::LevelCompleteNew(false);
            level.Complete(true, 1);
        });
    });
    RegisterTestLevel("Calm", std::nullopt);
    Launch({{"sequentialGameOrder", "Eager,Calm"}});
    EXPECT_EQ(AwaitNextLevel(), "Eager");
    // Recording starts while the level still plays, so the count below includes the first opening
    // of the reward panel.
    RecordOpenedPanels();
    TakeTheBaseReward();
    EXPECT_EQ(AwaitNextLevel(), "Calm");
    const int coins = Player().CurrencyAmount();
    // "Calm" never ends by itself, so any change within these ten seconds would be a late effect
    // of the repeated calls.
    world->Advance(10s);
    EXPECT_EQ(RunningKey(), "Calm");
    EXPECT_EQ(Player().PlayerLevel(), 2);
    EXPECT_EQ(Player().CurrencyAmount(), coins);
    EXPECT_EQ(std::ranges::count(openedPanels, GameContentTypes::GameOverPanel), 1);
    // An accepted loss would have shown here as an offer of a second chance.
    EXPECT_THAT(openedPanels, Not(Contains(GameContentTypes::SecondChancePanel)));
}

class RestartsAfterAWin : public LevelRoad, public testing::WithParamInterface<Ending> {};

// A kill, unlike a quit, writes nothing on the way out: the store holds what the last frame committed.
TEST_P(RestartsAfterAWin, KeepTheWonLevelAndItsCoinsOnceTheNextHasStarted) {
    RegisterTestLevel("First", true);
    RegisterTestLevel("Second", std::nullopt);
    const nlohmann::json road{{"sequentialGameOrder", "First,Second"}};
    const int coins = CoinsAtTheEnd(GetParam(), road, [&] {
        EXPECT_EQ(AwaitNextLevel(), "First");
        TakeTheBaseReward();
        EXPECT_EQ(AwaitNextLevel(), "Second");
    });
    // Rules out the -1 of a missing line and an unpaid win, either of which would make the
    // comparison of coins below worthless.
    ASSERT_GE(coins, 100);

    Launch(road);
    EXPECT_EQ(AwaitNextLevel(), "Second");
    EXPECT_EQ(Player().PlayerLevel(), 2);
    EXPECT_EQ(Player().CurrencyAmount(), coins);
}

// The generator names the cases Quit and Kill instead of 0 and 1. GoogleTest allows only letters,
// digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(LevelRoad, RestartsAfterAWin, testing::Values(Ending::Quit, Ending::Kill),
                         [](const auto& ending) { return NameOf(ending.param); });

TEST_F(LevelRoad, AKillWhileTheSideChoiceIsOnTheScreenKeepsTheLevelJustWonAndItsCoins) {
    RegisterTestLevel("First", true);
    RegisterTestLevel("Second", std::nullopt);
    // An interval of 1 brings the choice up right after the first level.
    const nlohmann::json road{{"sequentialGameOrder", "First,Second"}, {"chooseSideLevelInterval", 1}};
    const int coins = CoinsAtTheEnd(Ending::Kill, road, [&] {
        EXPECT_EQ(AwaitNextLevel(), "First");
        TakeTheBaseReward();
        EXPECT_TRUE(AwaitPanel(GameContentTypes::ChooseSidePanel));
        world->Advance(1s);
    });
    ASSERT_GE(coins, 100);

    Launch(road);
    EXPECT_EQ(AwaitNextLevel(), "Second");
    EXPECT_EQ(Player().PlayerLevel(), 2);
    EXPECT_EQ(Player().CurrencyAmount(), coins);
}

TEST_F(LevelRoad, AKillBetweenTheCoinsAndTheStepOnPlaysTheLevelAgainAndPaysItOnce) {
    RegisterTestLevel("First", true);
    RegisterTestLevel("Second", std::nullopt);
    const nlohmann::json road{{"sequentialGameOrder", "First,Second"}};
    // The coins returned are ignored: the copy has been paid, but that payment must not survive.
    CoinsAtTheEnd(Ending::Kill, road, [&] {
        EXPECT_EQ(AwaitNextLevel(), "First");
        TakeTheBaseReward();
        // Stops at the first frame that shows coins, before the road has moved on.
        ASSERT_TRUE(world->AdvanceUntil([] { return Player().CurrencyAmount() > 0; }));
        // The panel waits on game time before the road moves on, while the stats' timer runs on real time.
        Time::SetScale(0);
        world->Advance(16s);
        EXPECT_EQ(Player().PlayerLevel(), 1);
    });

    Launch(road);
    EXPECT_EQ(AwaitNextLevel(), "First");
    // The copy saw its coins, yet the store must not hold them without the step to the next level,
    // or the replay would pay a second time.
    EXPECT_EQ(Player().CurrencyAmount(), 0);
    TakeTheBaseReward();
    EXPECT_EQ(AwaitNextLevel(), "Second");
    // One payment is at least 100, so two would come to 200 or more. The upper bound of 199
    // therefore proves a single one.
    EXPECT_THAT(Player().CurrencyAmount(), AllOf(Ge(100), Le(199))) << "paid once";
}

} // namespace
