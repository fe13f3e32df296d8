/*
 * Plays a won level up to its reward panel and checks what each way off that panel pays. The
 * fixture launches a road of two levels, and a test then presses watch, decline or nothing and
 * compares the stored level and coin total once the next level has come. The base reward is read
 * from the parameters of the open panel, so it has to be fetched before the panel is left. The
 * last test stands apart: it checks the text that KiloFormat makes of a number and launches no
 * game.
 */
#include "game_flow.hpp"

#include "core/internet_connection_controller.hpp"
#include "game/ui/game_over_panel.hpp"
#include "game/ui/kilo_formatter.hpp"
#include "navigation/overlay_view.hpp"

using namespace GameFlowTests;
using Game::Scripts::Helpers::Extensions::KiloFormatter::KiloFormat;
using testing::AllOf;
using testing::AnyOf;
using testing::Ge;
using testing::Le;

namespace {

class RewardPanel : public GameFlow {
protected:
    void SetUp() override {
        RegisterTestLevel("Won", true);
        RegisterTestLevel("Next", std::nullopt);
    }

    /// Launches on the reward panel of a won level, and returns its base reward.
    int LaunchOnThePanel(nlohmann::json road = {}, const Stats& stats = {}) {
        // A null json turns into an object on its first assignment by key, so the default argument
        // works here. The order replaces one that a test may have put in.
        road["sequentialGameOrder"] = "Won,Next";
        Launch(road, stats);
        // ASSERT_TRUE cannot be used in a function that returns a value, hence EXPECT_TRUE.
        EXPECT_TRUE(AwaitPanel(GameContentTypes::GameOverPanel));
        return BaseReward();
    }

    static int BaseReward() {
        // The cast gives null for the parameters of another panel, so the reward panel must be the
        // active one.
        return std::dynamic_pointer_cast<GameOverPanelParams>(Nav::Panel()->ActiveParams())->EarnedCoin;
    }
    static Ref<GameOverPanel> Panel() { return Nav::Panel()->ActivePanelView().As<GameOverPanel>(); }

    void ExpectToMoveOnWith(int coins) {
        EXPECT_EQ(AwaitNextLevel(), "Next");
        EXPECT_EQ(Player().PlayerLevel(), 2);
        EXPECT_EQ(Player().CurrencyAmount(), coins);
    }
};

TEST_F(RewardPanel, AWatchedVideoCreditsTheGaugesMultipleOfTheBaseReward) {
    const int base = LaunchOnThePanel();
    EXPECT_THAT(base, AllOf(Ge(100), Le(199)));
    WatchVideo();
    EXPECT_EQ(AwaitNextLevel(), "Next");
    // The multiple depends on where the gauge stands at the tap. A base of 120 may give 240, 360
    // or 600, and the player began with no coins.
    EXPECT_THAT(Player().CurrencyAmount(), AnyOf(2 * base, 3 * base, 5 * base));
}

TEST_F(RewardPanel, ARejectCreditsTheBaseReward) {
    const int base = LaunchOnThePanel();
    TapButton(DeclineButtonName);
    ExpectToMoveOnWith(base);
}

TEST_F(RewardPanel, OfflineTheVideoCannotStartAndThePlayerStillMovesOnWithTheBaseReward) {
    const int base = LaunchOnThePanel();
    world->SetReachability(Network::Reachability::NotReachable);
    // The controller has to notice the loss before the tap, or the tap would still test the online
    // case.
    ASSERT_TRUE(world->AdvanceUntil([] { return !ZephyrUtils::InternetConnectionController::HasConnection(); }));
    TapButton(WatchButtonName);
    ASSERT_TRUE(world->AdvanceUntil([] { return static_cast<bool>(Nav::Overlay()->ActiveOverlayView()); }));
    EXPECT_EQ(Nav::Overlay()->ActiveParams()->ContentType, "NoInternetOverlay");
    world->Advance(1s);
    world->Tap(Vec2{Nav::Overlay()->ActiveOverlayView()->CloseButton->Object().Position()});
    ASSERT_TRUE(world->AdvanceUntil([] { return !Nav::Overlay()->ActiveView(); }));

    TapButton(DeclineButtonName);
    ExpectToMoveOnWith(base);
    EXPECT_FALSE(Scene::FindNamed(Sdk::HouseAds::VideoName));
}

TEST_F(RewardPanel, PaysAndCompletesOncePerOpeningWhateverIsPressedAndWhen) {
    const int base = LaunchOnThePanel();
    ASSERT_TRUE(AwaitButton(DeclineButtonName));
    // Calling the handlers directly lets the second press follow the first without a frame between
    // them, which taps could not do.
    Panel()->OnRejectButtonClicked();
    Panel()->OnClaimButtonClicked();
    world->Advance(1s);
    Panel()->OnRejectButtonClicked();
    world->Advance(1s);
    Panel()->OnClaimButtonClicked();
    ExpectToMoveOnWith(base);
    // Five more seconds give a late second payment or completion time to show, as 2 * base coins
    // or level 3.
    world->Advance(5s);
    EXPECT_EQ(Player().PlayerLevel(), 2);
    EXPECT_EQ(Player().CurrencyAmount(), base);
}

TEST_F(RewardPanel, WithTheMultiplierOffAWonLevelCollectsTheBaseRewardByItself) {
    const int base = LaunchOnThePanel({{"isMultiplierOn", false}});
    ExpectToMoveOnWith(base);
}

TEST_F(RewardPanel, TheCoinTotalStopsAtTheLargestNumberThatItCanHold) {
    constexpr int Most = std::numeric_limits<int>::max();
    // The base is at least 100, so the plain sum would pass the largest int by 50 or more.
    LaunchOnThePanel({}, {{"CurrencyAmount", Most - 50}});
    TapButton(DeclineButtonName);
    ExpectToMoveOnWith(Most);
}

TEST(KiloFormat, GroupsThousandsAndShortensLargerNumbersDownToATenth) {
    // Up to 9,999 the thousands are grouped with a dot; from 10,000 on one tenth is kept, cut off
    // and not rounded, so 999,999 gives 999.9K and not 1000K. A tenth of zero is left out. T is
    // the last suffix, so the extremes keep seven digits before it. The lowest int64 has no
    // positive counterpart, so its sign cannot simply be turned.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1'500, "1.500"},
        {9'999, "9.999"},
        {-9'999, "-9.999"},
        {10'000, "10K"},
        {999'999, "999.9K"},
        {1'000'000, "1M"},
        {2'150'000'000, "2.1B"},
        {-10'000, "-10K"},
        {1'000'000'000'000, "1T"},
        {std::numeric_limits<int>::min(), "-2.1B"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372T"},
        {std::numeric_limits<std::int64_t>::max(), "9223372T"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(KiloFormat(number), text) << number;
}

} // namespace
