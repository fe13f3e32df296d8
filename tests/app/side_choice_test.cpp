/*
 * Checks when the side choice comes after a won level, and how an unlocked guard level fits
 * between the levels of the main road. Tests go from one level end to the next with
 * WhatFollowsTheRewardPanel, which declines the extra reward and reports the panel that opens
 * afterwards. The player level counts guard levels too, while a counter of its own marks the place
 * in the guard list, and the main road needs both to go on where it stopped. The interval cases
 * run as a parameterized test on the same fixture.
 */
#include "game_flow.hpp"

using namespace GameFlowTests;

namespace {

class SideChoice : public GameFlow {
protected:
    void TakeTheBaseReward() {
        ASSERT_TRUE(AwaitPanel(GameContentTypes::GameOverPanel));
        TapButton(DeclineButtonName);
    }

    /// What the level end leads to: the side choice, or the next level and its panel.
    std::string WhatFollowsTheRewardPanel() {
        TakeTheBaseReward();
        // The reward panel is active when the wait begins, so the InGamePanel of the finished
        // level cannot be taken for that of the next.
        EXPECT_TRUE(world->AdvanceUntil([] {
            const std::string panel = ActivePanelName();
            return panel == GameContentTypes::ChooseSidePanel || panel == GameContentTypes::InGamePanel;
        }));
        return ActivePanelName();
    }
};

TEST_F(SideChoice, AWatchedUnlockDetoursThroughTheGuardListAndTheMainRoadGoesOnWhereItLeftOff) {
    // Every level here is won by itself, so the test can walk from one reward panel to the next.
    for (const char* key : {"Main1", "Main2", "Main3", "Main4", "Guard1", "Guard2"})
        RegisterTestLevel(key, true);
    // Starting at level 2 with an interval of 2 brings the choice after the very first win.
    Launch({{"sequentialGameOrder", "Main1,Main2,Main3,Main4"},
            {"sequentialGuardGameOrder", "Guard1,Guard2"},
            {"chooseSideLevelInterval", 2}},
           {{"PlayerLevel", 2}});
    EXPECT_EQ(AwaitNextLevel(), "Main2");
    EXPECT_EQ(WhatFollowsTheRewardPanel(), GameContentTypes::ChooseSidePanel);
    WatchVideo();
    EXPECT_EQ(AwaitNextLevel(), "Guard1");
    EXPECT_TRUE(Player().IsOnGuardLevel());

    EXPECT_EQ(WhatFollowsTheRewardPanel(), GameContentTypes::InGamePanel);
    // The player level is 4 by now, but one of those advances was the guard level, so the third
    // key of the main road is due.
    EXPECT_EQ(RunningKey(), "Main3");
    EXPECT_FALSE(Player().IsOnGuardLevel());
    // The counter begins at 1 and names the guard level that comes next.
    EXPECT_EQ(Player().PlayedGuardLevel(), 2);
    EXPECT_EQ(Player().PlayerLevel(), 4);

    // Main3 was won at player level 4, which the interval of 2 divides, so the choice comes again.
    EXPECT_EQ(WhatFollowsTheRewardPanel(), GameContentTypes::ChooseSidePanel);
    TapButton(DeclineButtonName);
    EXPECT_EQ(AwaitNextLevel(), "Main4");
    EXPECT_FALSE(Player().IsOnGuardLevel());
    // A decline leaves the place in the guard list as it was.
    EXPECT_EQ(Player().PlayedGuardLevel(), 2);
}

TEST_F(SideChoice, AVideoLeftEarlyKeepsThePlayerOnTheChoiceAndOnTheMainRoad) {
    RegisterTestLevel("Main1", true);
    RegisterTestLevel("Main2", std::nullopt);
    RegisterTestLevel("Guard1", std::nullopt);
    Launch({{"sequentialGameOrder", "Main1,Main2"},
            {"sequentialGuardGameOrder", "Guard1"},
            {"chooseSideLevelInterval", 1}});
    EXPECT_EQ(AwaitNextLevel(), "Main1");
    EXPECT_EQ(WhatFollowsTheRewardPanel(), GameContentTypes::ChooseSidePanel);
    // The tap should start a video at once, so one has to be loaded first.
    ASSERT_TRUE(world->AdvanceUntil([] { return ZephyrAd::ZepAdController::Instance()->IsRewardedVideoReady(); }));
    TapButton(WatchButtonName);
    CloseVideo(Sdk::HouseAds::EarlyCloseName);
    // Gives an unlock that came late the time to change the panel.
    world->Advance(2s);
    EXPECT_EQ(ActivePanelName(), GameContentTypes::ChooseSidePanel);
    EXPECT_FALSE(Player().IsOnGuardLevel());

    // The choice must still take an answer after the video was broken off.
    TapButton(DeclineButtonName);
    EXPECT_EQ(AwaitNextLevel(), "Main2");
}

// One launch and its outcome: the remote settings, the stored player level at which the level is
// won, and the panel expected after the reward.
struct IntervalCase {
    nlohmann::json settings;
    std::int64_t levelBefore;
    const char* follows;

    // GoogleTest finds this function by the type of its argument and prints a failing case with
    // it, for example as {"chooseSideLevelInterval":2} after level 4.
    friend void PrintTo(const IntervalCase& one, std::ostream* out) {
        *out << one.settings.dump() << " after level " << one.levelBefore;
    }
};

class SideChoiceIntervals : public SideChoice, public testing::WithParamInterface<IntervalCase> {};

TEST_P(SideChoiceIntervals, ComesEveryIntervalOfAdvancesWhileItIsEnabled) {
    RegisterTestLevel("Won", true);
    nlohmann::json road = GetParam().settings;
    // A list of one key answers every player level with that key, so each case plays the same
    // level.
    road["sequentialGameOrder"] = "Won";
    Launch(road, {{"PlayerLevel", GetParam().levelBefore}});
    EXPECT_EQ(AwaitNextLevel(), "Won");
    EXPECT_EQ(WhatFollowsTheRewardPanel(), GetParam().follows);
}

// The choice comes when the interval divides the level just won: 2 and 4 with an interval of 2,
// but not 1. An interval of 0 means no choice at all, and the switch wins over a level that would
// fit.
INSTANTIATE_TEST_SUITE_P(
    SideChoice, SideChoiceIntervals,
    testing::Values(IntervalCase{{{"chooseSideLevelInterval", 2}}, 1, GameContentTypes::InGamePanel},
                    IntervalCase{{{"chooseSideLevelInterval", 2}}, 2, GameContentTypes::ChooseSidePanel},
                    IntervalCase{{{"chooseSideLevelInterval", 2}}, 4, GameContentTypes::ChooseSidePanel},
                    IntervalCase{{{"chooseSideLevelInterval", 1}}, 1, GameContentTypes::ChooseSidePanel},
                    IntervalCase{{{"chooseSideLevelInterval", 0}}, 2, GameContentTypes::InGamePanel},
                    IntervalCase{{{"chooseSideLevelInterval", 2}, {"isChooseSideEnabled", false}},
                                 2,
                                 GameContentTypes::InGamePanel}));

TEST_F(SideChoice, AGuardLevelLeftByItsSecondChanceIsPlayedAgainWithTheBookkeepingUntouched) {
    RegisterTestLevel("GuardLost", false);
    RegisterTestLevel("Guard2", true);
    // With the choice switched off, what follows depends on the guard bookkeeping alone.
    Launch({{"sequentialGameOrder", "Main"},
            {"sequentialGuardGameOrder", "GuardLost,Guard2"},
            {"isChooseSideEnabled", false}},
           {{"IsOnGuardLevel", 1}, {"PlayerLevel", 4}, {"PlayedGuardLevel", 1}});
    EXPECT_EQ(AwaitNextLevel(), "GuardLost");
    ASSERT_TRUE(AwaitPanel(GameContentTypes::SecondChancePanel));
    TapButton(DeclineButtonName);
    // The place in the guard list stays at 1, so the lost level comes again, although the player
    // level still goes from 4 to 5.
    EXPECT_EQ(AwaitNextLevel(), "GuardLost");
    EXPECT_TRUE(Player().IsOnGuardLevel());
    EXPECT_EQ(Player().PlayedGuardLevel(), 1);
    EXPECT_EQ(Player().PlayerLevel(), 5);
}

} // namespace
