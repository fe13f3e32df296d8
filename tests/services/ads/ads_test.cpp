#include "core/zep_log.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/time/time.hpp"
#include "services/ads/ads_fixture.hpp"
#include "services/gm/session_data.hpp"
#include "services/gm/zep_gm.hpp"

#include <limits>

#include <fmt/format.h>

using namespace Engine;
using namespace ZephyrAd;
using namespace Sdk;
using namespace Sdk::HouseAds;
using namespace testing;

namespace {

class AdFlows : public AdsFixture {
protected:
    void SetUp() override {
        const Owner test = world;
        HouseAdNetwork::Requested.Add(test, [this](const auto& request) { requests.push_back(request); });
        ZepAdController::AdRequestResult.Add(test, [this](AdFormat format, AdNetworkResult result) {
            if (format == AdFormat::RewardedVideo)
                heard.emplace_back(NameOf(result));
        });
        ZepAdController::AdStarted.Add(test, [this] { heard.emplace_back("started"); });
        ZepAdController::AdFinished.Add(test, [this](AdFormat, AdUserResult end) { heard.emplace_back(NameOf(end)); });
        ZepAdController::RewardedVideoFinished.Add(test, [this](const std::string& reason, AdUserResult end) {
            heard.push_back(fmt::format("{}: {}", reason, NameOf(end)));
        });
        ZepAdController::StartedToWaitForRewardedVideo.Add(test, [this] { heard.emplace_back("waiting"); });
        ZepAdController::StoppedToWaitForRewardedVideo.Add(test, [this] { heard.emplace_back("waited"); });
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    void StartWithVideoLoading(HouseAdNetwork::Answer answer) {
        HouseAdNetwork::script->rewardedAnswer = std::move(answer);
        AddAds({.RewardedKey = "video"});
        ASSERT_TRUE(world.AdvanceUntil([&] { return !requests.empty(); }));
    }

    /// Whole seconds from each request to the next.
    std::vector<int> RequestGaps() const {
        std::vector<int> gaps;
        for (std::size_t i = 1; i < requests.size(); ++i)
            gaps.push_back(static_cast<int>(std::lround(requests[i].realTime - requests[i - 1].realTime)));
        return gaps;
    }

    std::vector<HouseAdNetwork::Request> requests;
    std::vector<std::string> heard;
};

auto For(const char* adUnitId) {
    return Field(&HouseAdNetwork::Request::adUnitId, adUnitId);
}

TEST_F(AdFlows, WaitForAConnectionThenStartTheSdkOnceAndRequestOneFormatASecond) {
    world.SetReachability(Network::Reachability::NotReachable);
    AddAds();
    world.Advance(3s);
    ZepAd::Instance()->ToggleAds(true, true, true);
    EXPECT_THAT(HouseAdNetwork::script->startUps, IsEmpty());

    world.SetReachability(Network::Reachability::LocalArea);
    world.Advance(10s);
    EXPECT_THAT(HouseAdNetwork::script->startUps, ElementsAre(Field(&MediationConfiguration::AdUnitId, "banner")));
    EXPECT_THAT(requests, ElementsAre(For("interstitial"), For("video"), For("banner")));
    EXPECT_THAT(RequestGaps(), ElementsAre(1, 1));
}

TEST_F(AdFlows, AnUnknownBundleRequestsAndShowsNothing) {
    AddAds({"banner", "interstitial", "video"}, "com.example.other");
    world.Advance(5s);
    Ads().StartRewarded("coins");
    EXPECT_EQ(Ads().ForcedStartInterstitial(), "AdFailed");
    EXPECT_THAT(HouseAdNetwork::script->startUps, IsEmpty());
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AdFlows, AFailingBannerIsRetriedEverLaterUntilItLoads) {
    world.SetFrameRate(50);
    HouseAdNetwork::script->bannerAnswer = {0, HouseAdNetwork::NoFill};
    AddAds({.BannerKey = "banner"});
    ASSERT_TRUE(world.AdvanceUntil([&] { return requests.size() == 7; }, 200s));
    // Each retry then waits for the queue's next pass.
    const auto about = [](int seconds) { return AnyOf(seconds, seconds + 1); };
    EXPECT_THAT(RequestGaps(), ElementsAre(about(10), about(15), about(20), about(25), about(30), about(30)));

    HouseAdNetwork::script->bannerAnswer = {};
    ASSERT_TRUE(world.AdvanceUntil([] { return Ads().IsBannerReady(); }));
    EXPECT_EQ(ZepAd::Instance()->BannerRequestDelay(), 5);
}

TEST_F(AdFlows, AFullScreenAdWhoseLoadFailsIsAskedForAgainAndShowsOnceTheNetworkFills) {
    HouseAdNetwork::script->interstitialAnswer = {0.3f, HouseAdNetwork::NoFill};
    HouseAdNetwork::script->rewardedAnswer = {0.3f, "Server on fire"};
    AddAds({.InterstitialKey = "interstitial", .RewardedKey = "video"});
    const auto asked = [this](const char* adUnitId) {
        return std::ranges::count(requests, adUnitId, &HouseAdNetwork::Request::adUnitId);
    };
    ASSERT_TRUE(world.AdvanceUntil([&] { return asked("interstitial") >= 3 && asked("video") >= 3; }, 60s));
    EXPECT_EQ(Ads().ForcedStartInterstitial(), "AdFailed");

    HouseAdNetwork::script->interstitialAnswer = {};
    HouseAdNetwork::script->rewardedAnswer = {};
    ASSERT_TRUE(world.AdvanceUntil([] { return Ads().IsInterstitialReady() && Ads().IsRewardedVideoReady(); }, 30s));
    Heard();
    EXPECT_EQ(Ads().ForcedStartInterstitial(), "AdStarted");
    world.Advance(1s);
    EXPECT_THAT(Heard(), Contains("started"));
}

TEST_F(AdFlows, TheBannerShowsOnlyWhenAskedAndStaysThroughARefresh) {
    StartWithAdsLoaded();
    EXPECT_FALSE(IsOnScreen(BannerName));
    Ads().StartBanner();
    requests.clear();
    world.Advance(62s);
    EXPECT_THAT(requests, ElementsAre(For("banner")));
    EXPECT_TRUE(IsOnScreen(BannerName));

    Ads().ToggleBannerVisibility(false);
    EXPECT_FALSE(IsOnScreen(BannerName));
    EXPECT_FALSE(Ads().IsBannerVisible());
}

TEST_F(AdFlows, AnInterstitialPausesTheGameAndItsCooldownRunsFromTheDismissal) {
    AddAds();
    world.Advance(119s);
    EXPECT_EQ(Ads().StartInterstitial(), "OnCooldown");
    world.Advance(2s);
    Heard();
    EXPECT_EQ(Ads().StartInterstitial(), "AdStarted");
    const double gameTime = Time::Now();
    world.Advance(40s);
    EXPECT_NEAR(Time::Now(), gameTime, 0.1);

    Tap(FinalCloseName);
    world.Advance(29s);
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_THAT(Heard(), ElementsAre("started", "Watched"));
    EXPECT_EQ(Preferences::GetInt("gmShownInterstitialCount"), 1);
    EXPECT_EQ(Ads().StartInterstitial(), "OnCooldown");
    world.Advance(2s);
    EXPECT_EQ(Ads().StartInterstitial(), "AdStarted");
}

TEST_F(AdFlows, AStoredCountOfInterstitialsAtItsLargestStaysThereWithAWarning) {
    ZephyrLog::ZepLog::IsDebugModeOn = true;
    Preferences::SetInt("gmShownInterstitialCount", std::numeric_limits<int>::max());
    AddAds();
    world.Advance(121s);
    Heard();
    ASSERT_EQ(Ads().StartInterstitial(), "AdStarted");
    world.Advance(40s);
    Tap(FinalCloseName);
    world.Advance(1s);
    EXPECT_THAT(Heard(), ElementsAre("started", "Watched"));
    EXPECT_EQ(Preferences::GetInt("gmShownInterstitialCount"), std::numeric_limits<int>::max());
    EXPECT_THAT(world.Logged(Log::Channel::Warning),
                testing::Contains("[ZepAdController] : gmShownInterstitialCount stays at its largest, 2147483647"));
}

TEST_F(AdFlows, ALateRemoteCooldownCountsFromTheStart) {
    AddAds();
    world.Advance(20s);
    Preferences::SetText("settings", R"({"postponeInterstitialsOnFirstSession": 60})");
    AddGameManager();
    world.Advance(1s);
    EXPECT_NEAR(Ads().RemainingInterstitialCooldown(), 39, 0.1);
}

TEST_F(AdFlows, ExpiredAdsAreLoadedAgain) {
    StartWithAdsLoaded();
    HouseAdNetwork::Expire("interstitial");
    HouseAdNetwork::Expire("video");
    world.Step();
    EXPECT_EQ(Ads().ForcedStartInterstitial(), "AdFailed");
    EXPECT_FALSE(Ads().IsRewardedVideoReady());
    world.Advance(3s);
    EXPECT_TRUE(Ads().IsInterstitialReady());
    EXPECT_TRUE(Ads().IsRewardedVideoReady());
}

TEST_F(AdFlows, AVideoEndsAsWatchedAbortedOrFailedAndIsReplacedEachTime) {
    StartWithAdsLoaded();
    Heard();
    Ads().StartRewarded("coins");
    Tap(FinalCloseName);
    world.Advance(2s);
    EXPECT_THAT(Heard(), ElementsAre("started", "Watched", "coins: Watched", "Fill"));

    Ads().StartRewarded("retry");
    EXPECT_FALSE(IsOnScreen(FinalCloseName));
    Tap(EarlyCloseName);
    world.Advance(2s);
    EXPECT_THAT(Heard(), ElementsAre("started", "Aborted", "retry: Aborted", "Fill"));

    HouseAdNetwork::script->playbackError = "Broken file";
    Ads().StartRewarded("coins");
    world.Advance(2s);
    EXPECT_THAT(Heard(), ElementsAre("Error", "Fill"));
    EXPECT_FALSE(Application::IsPaused());
}

TEST_F(AdFlows, AVideoThatLoadsJustAfterACloseLeavesTheRewardAlone) {
    StartWithAdsLoaded();
    HouseAdNetwork::script->rewardedAnswer.seconds = 0;
    Heard();
    Ads().StartRewarded("coins");
    Tap(FinalCloseName);
    world.Advance(1s);
    EXPECT_THAT(Heard(), ElementsAre("started", "Fill", "Watched", "coins: Watched"));
}

TEST_F(AdFlows, AWaitThatFillsShowsOneVideoForTheLatestReason) {
    StartWithVideoLoading({2});
    Ads().StartRewarded("first");
    Ads().StartRewarded("second");
    Tap(FinalCloseName);
    world.Advance(1s);
    EXPECT_THAT(Heard(), ElementsAre("waiting", "waiting", "Fill", "waited", "started", "Watched", "second: Watched"));
}

TEST_F(AdFlows, AWaitWhoseLoadFailsEndsOnlyAtItsTimeOut) {
    StartWithVideoLoading({1, "Server on fire"});
    Ads().StartRewarded("coins");
    world.Advance(4.9s);
    EXPECT_THAT(Heard(), ElementsAre("waiting", "Fail"));
    world.Advance(0.2s);
    EXPECT_THAT(Heard(), ElementsAre("NoFill", "NotAvailable"));
}

TEST_F(AdFlows, ATimeOutEndsOnlyItsOwnWait) {
    StartWithVideoLoading({0.5f});
    Ads().StartRewarded("first");
    HouseAdNetwork::script->rewardedAnswer.seconds = 60;
    Tap(EarlyCloseName);
    world.Advance(2s);
    Heard();
    Ads().StartRewarded("second");
    world.Advance(4.9s);
    EXPECT_THAT(Heard(), ElementsAre("waiting"));
    world.Advance(0.2s);
    EXPECT_THAT(Heard(), ElementsAre("NoFill", "NotAvailable"));
}

TEST_F(AdFlows, ImpressionsArePassedOnAndStoredUnlessTheyAreBlank) {
    AddGameManager();
    std::vector<ImpressionRecord> records;
    ZepAd::ImpressionTracked.Add(world, [&](AdUnitId, const ImpressionRecord& record) {
        records.push_back(ImpressionRecord::FromJson(record.JsonRepresentation.value_or("")));
    });
    HouseAdNetwork::script->impression.PublisherRevenue = 0.25;
    StartWithAdsLoaded();
    MoPub::ImpressionTracked.Raise("video", {.JsonRepresentation = " \n", .NetworkName = "House"});
    Ads().ForcedStartInterstitial();
    Tap(FinalCloseName);
    ASSERT_THAT(records, SizeIs(1));
    EXPECT_EQ(records[0].AdUnitFormat, "Fullscreen");
    EXPECT_EQ(records[0].PublisherRevenue, 0.25);

    using namespace ZephyrGM::Models::UpdateSession;
    EXPECT_THAT(ImpressionDataContainer::Load("gmRawImpressionData").impressionDataList,
                Contains(FieldsAre("House", "Fullscreen", 1, "placeholder", "5.18.0", 2500)));
}

TEST_F(AdFlows, FullScreenRequestsCarryTheAbTestGroupOnceThereIsOne) {
    AddGameManager();
    AddAds();
    ASSERT_TRUE(world.AdvanceUntil([&] { return !requests.empty(); }));
    ZephyrGM::ZepGm::Config()->AbTestId = 12;
    ZephyrGM::ZepGm::Config()->AbTestGroup = 2;
    world.Advance(3s);
    EXPECT_THAT(requests, ElementsAre(FieldsAre("interstitial", "", _),
                                      FieldsAre("video", "AbTestId:12,AbTestGroup:2", _), FieldsAre("banner", "", _)));
}

TEST_F(AdFlows, AnExtendedAdsOffPeriodEndsOnceAndKeepsVideos) {
    int ends = 0;
    ZepAdController::DisableForcedAdTimerFinished.Add(world, [&] { ++ends; });
    world.SetFrameRate(10);
    StartWithAdsLoaded();
    Ads().StartBanner();
    Ads().DisableForcedAdsFor(1);
    Ads().DisableForcedAdsFor(1);
    world.Advance(119s);
    Ads().StartBanner();
    EXPECT_FALSE(IsOnScreen(BannerName));
    EXPECT_EQ(Ads().ForcedStartInterstitial(), "AdFailed");
    EXPECT_TRUE(Ads().IsRewardedVideoWatchable());
    EXPECT_EQ(ends, 0);

    world.Advance(2s);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Ads().ForcedStartInterstitial(), "AdStarted");
}

TEST_F(AdFlows, ALaterLaunchHasTheShortCooldownAndResumesAnAdsOffPeriod) {
    Preferences::SetInt("gmAdIsFirstTime", 0);
    Preferences::SetText("gmAdsDisabledUntil", (ZephyrUtils::Date::UtcNow() + 10s).ToString());
    AddAds();
    world.Advance(9s);
    EXPECT_NEAR(Ads().RemainingInterstitialCooldown(), 21, 0.1);
    EXPECT_THAT(requests, ElementsAre(For("video")));
    world.Advance(5s);
    EXPECT_THAT(requests, ElementsAre(For("video"), For("interstitial"), For("banner")));
}

} // namespace
