/*
 * Drives a failing level to the second chance panel and checks what follows each answer. A watched
 * video plays the same level again, while a decline moves on without coins, and neither opens the
 * reward panel on the way. Most tests stop on the offer through LaunchOnTheSecondChance; those
 * whose level needs content of its own register it first and launch themselves. The later tests
 * look at what an attempt or a level could leave behind: a pending time-out, a hint, slowed time,
 * a countdown or haptics.
 */
#include "game_flow.hpp"

#include "art/icons.hpp"
#include "engine/render/renderer.hpp"
#include "game/input/haptic_controller.hpp"
#include "game/main_game/timer_controller.hpp"
#include "game/tutorials/tutorial_controller.hpp"
#include "game/ui/level_hud.hpp"
#include "game/ui/rewarded_button_behaviour.hpp"
#include "sdk/ad_mediation/house_ad_network.hpp"

using namespace GameFlowTests;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

/// A first failure outside the main and the cookie game offers the second chance.
class SecondChance : public GameFlow {
protected:
    void SetUp() override {
        RegisterTestLevel("Lost", false);
        RegisterTestLevel("Next", std::nullopt);
    }

    void LaunchOnTheSecondChance(nlohmann::json road = {}) {
        road["sequentialGameOrder"] = "Lost,Next";
        Launch(road);
        EXPECT_EQ(AwaitNextLevel(), "Lost");
        // Recording starts before the wait, so that a reward panel opened ahead of the offer would
        // be caught as well.
        RecordOpenedPanels();
        // A failed ASSERT leaves this helper alone, and the calling test runs on.
        ASSERT_TRUE(AwaitPanel(GameContentTypes::SecondChancePanel));
        // The chance counts as used as soon as it is offered, before the player answers.
        EXPECT_TRUE(Player().SecondChanceUsed());
    }

    // The behaviour sits on the object of the active panel, so the offer must be open when this is
    // called.
    Ref<RewardedButtonBehaviour> Offer() const {
        return Nav::Panel()->ActivePanelView()->Object().Get<RewardedButtonBehaviour>();
    }
};

TEST_F(SecondChance, AWatchedVideoPlaysTheSameLevelAgainWithoutTheRewardPanel) {
    LaunchOnTheSecondChance();
    WatchVideo();
    EXPECT_EQ(AwaitNextLevel(), "Lost");
    // The replay neither advances the level nor pays.
    EXPECT_EQ(Player().PlayerLevel(), 1);
    EXPECT_EQ(Player().CurrencyAmount(), 0);
    EXPECT_THAT(openedPanels, Not(Contains(GameContentTypes::GameOverPanel)));

    // The next failure is a plain one, and goes to the reward panel.
    ASSERT_TRUE(AwaitPanel(GameContentTypes::GameOverPanel));
    EXPECT_FALSE(Player().SecondChanceUsed());
}

TEST_F(SecondChance, APointingHandOfTheLevelIsDrawnDuringPlayAndNotUnderTheOffer) {
    Ref<Renderer> hand;
    // This takes the place of the level that SetUp registered under the same key. The hand is
    // filled in when the level is built, so it may be read only after the launch has brought the
    // level up.
    RegisterTestLevel("Lost", false, [&](TestLevel& level) {
        SceneObject& prop = level.Object().AddChild("Hand");
        hand = prop.Add<SpriteRenderer>(Icons::Hand());
        prop.Add<DrawnDuringPlay>();
    });
    Launch({{"sequentialGameOrder", "Lost,Next"}});
    ASSERT_TRUE(AwaitPanel(GameContentTypes::InGamePanel));
    // The frames let DrawnDuringPlay follow the change of panel before the renderer is read.
    world->StepFrames(2);
    EXPECT_TRUE(hand->IsEnabled());
    ASSERT_TRUE(AwaitPanel(GameContentTypes::SecondChancePanel));
    world->StepFrames(2);
    EXPECT_FALSE(hand->IsEnabled());
}

TEST_F(SecondChance, ADeclineMovesOnToTheNextLevelWithoutTheRewardPanel) {
    LaunchOnTheSecondChance();
    TapButton(DeclineButtonName);
    EXPECT_EQ(AwaitNextLevel(), "Next");
    EXPECT_EQ(Player().PlayerLevel(), 2);
    EXPECT_EQ(Player().CurrencyAmount(), 0);
    EXPECT_THAT(openedPanels, Not(Contains(GameContentTypes::GameOverPanel)));
}

TEST_F(SecondChance, EachAttemptEndsInOneResultThoughAnEarlierOnesStartTimeOutFallsDuringIt) {
    LaunchOnTheSecondChance({{"rewardedStartTimeout", 5}});
    // With a video ready, the first tap starts an attempt that fails in playback and not in
    // loading.
    ASSERT_TRUE(world->AdvanceUntil([] { return ZephyrAd::ZepAdController::Instance()->IsRewardedVideoReady(); }));
    std::vector<bool> results;
    Offer()->AdResulted.Add(*world, [&](bool watched) { results.push_back(watched); });

    // The first attempt fails at once, and its time-out is still pending while the second waits for a video to load.
    Sdk::HouseAdNetwork::script->playbackError = "Broken file";
    // The next load takes 3 seconds against a time-out of 5, so the second attempt is past its
    // loading when the time-out of the first falls due.
    Sdk::HouseAdNetwork::script->rewardedAnswer = {.seconds = 3};
    TapButton(WatchButtonName);
    ASSERT_TRUE(world->AdvanceUntil([&] { return !results.empty(); }));
    // The error has to go before the second attempt, which is meant to play to its end.
    Sdk::HouseAdNetwork::script->playbackError.clear();
    // Waiting for the load to begin makes sure that the second tap comes while no video is ready.
    ASSERT_TRUE(world->AdvanceUntil([] { return ZephyrAd::ZepAdController::Instance()->IsRewardedVideoCaching(); }));
    TapButton(WatchButtonName);
    CloseVideo(Sdk::HouseAds::FinalCloseName);

    EXPECT_EQ(AwaitNextLevel(), "Lost");
    // A stray time-out would add an entry of its own, as in false, false, true.
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(SecondChance, ALevelLeftThisWayTakesItsHintItsSlowMotionItsCountdownAndItsHapticsAlong) {
    int firstHintEnds = 0;
    // The level starts four things that live in shared controllers or global state, so none of
    // them ends merely because the objects of the level go.
    RegisterTestLevel("Busy", false, [&](TestLevel&) {
        TutorialController::Instance()->Play(TutorialType::Coffin, {*world, [&] { ++firstHintEnds; }}, "HOLD", 1);
        Time::SetScale(0.5f);
        *TimerController::Timer = true;
        HapticController::Instance()->StartCustomEndlessHaptic(Device::Haptic::LightImpact, 0.2f);
    });
    // The second level plays a hint of the same type, so one left over from the first would still
    // be running and bring up the error that the last line looks for.
    RegisterTestLevel("Hinted", std::nullopt,
                      [](TestLevel&) { TutorialController::Instance()->Play(TutorialType::Coffin, {}, "AGAIN", 1); });
    Launch({{"sequentialGameOrder", "Busy,Hinted"}});
    EXPECT_EQ(AwaitNextLevel(), "Busy");
    ASSERT_TRUE(AwaitPanel(GameContentTypes::SecondChancePanel));
    // Shows that the haptics did run; otherwise the unchanged count further down would prove
    // nothing.
    EXPECT_FALSE(world->Recorded().haptics.empty());
    TapButton(DeclineButtonName);

    EXPECT_EQ(AwaitNextLevel(), "Hinted");
    ASSERT_TRUE(
        world->AdvanceUntil([] { return static_cast<bool>(TutorialController::Instance()->GetActiveTutorial()); }));
    EXPECT_TRUE(TutorialController::Instance()->GetActiveTutorial()->Object().IsActive());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(*TimerController::Timer);
    // The count is taken once the second level is up. An endless haptic that was still running
    // would raise it within the next two seconds.
    const std::size_t haptics = world->Recorded().haptics.size();
    world->Advance(2s);
    EXPECT_EQ(world->Recorded().haptics.size(), haptics);
    EXPECT_EQ(firstHintEnds, 0) << "a hint that is put away does not call back";
    EXPECT_THAT(world->Logged(Log::Channel::Error), Not(Contains("There is a tutorial which is currently running!")));
}

} // namespace
