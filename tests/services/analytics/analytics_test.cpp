#include "sdk/ad_mediation/mo_pub.hpp"
#include "sdk/engine_analytics/engine_analytics.hpp"
#include "sdk/game_analytics/game_analytics.hpp"
#include "services/ads/zep_ad_controller.hpp"
#include "services/analytics/reporting_fixture.hpp"

using namespace Sdk;
using namespace ZephyrAd;
using testing::ElementsAre;
using testing::IsEmpty;
using ZephyrAnalytics::ZepAnalyticsController;
namespace Preferences = Engine::Preferences;

namespace {

class Analytics : public ReportingTest {
protected:
    void StartOnline() {
        Start();
        Connect();
        for (const char* service : {EngineAnalytics::Service, GameAnalytics::Service, AppsFlyer::Service})
            journal.Take(service);
    }
};

TEST_F(Analytics, DesignEventsWaitForTheHandshakeWhileTheEnginesGoAtOnce) {
    Start();
    ZepAnalyticsController::ReportFirstLevelCompleted();
    ZepAnalyticsController::ReportFirstLevelCompleted();
    EXPECT_THAT(journal.Take(EngineAnalytics::Service), ElementsAre("FirstLevelCompleted"));
    EXPECT_THAT(journal.Take(GameAnalytics::Service), IsEmpty());

    Connect();
    EXPECT_THAT(journal.Take(EngineAnalytics::Service), ElementsAre("FirstOpen"));
    EXPECT_THAT(journal.Take(GameAnalytics::Service),
                ElementsAre("FirstOpen", R"(set-custom-id {"id":"42"})", "initialize", "FirstLevelCompleted"));
}

TEST_F(Analytics, AtMostTheLatestThousandDesignEventsWaitForTheHandshake) {
    Start();
    for (int index = 0; index < 1005; ++index)
        ZepAnalyticsController::Report(fmt::format("E{}", index), {}, {});
    Connect();
    const std::vector<std::string> sent = journal.Take(GameAnalytics::Service);
    ASSERT_EQ(std::ranges::count_if(sent, [](const std::string& line) { return line.starts_with('E'); }), 1000);
    EXPECT_EQ(*std::ranges::find_if(sent, [](const std::string& line) { return line.starts_with('E'); }), "E5");
    EXPECT_EQ(sent.back(), "E1004");
}

TEST_F(Analytics, AnOldInstallationReportsNoFirsts) {
    Preferences::SetInt("gmIsFirstTime", 0);
    Preferences::SetInt("facebookFirstLevelCompleted", 0);
    Start();
    Connect();
    ZepAnalyticsController::ReportFirstLevelCompleted();
    EXPECT_THAT(journal.Take(EngineAnalytics::Service), IsEmpty());
    EXPECT_THAT(journal.Take(AppsFlyer::Service), Not(Contains(testing::StartsWith("FirstSession"))));
}

TEST_F(Analytics, ADesignEventsIdHoldsItsFirstFourParameters) {
    StartOnline();
    ZepAnalyticsController::Report("Six", 1.0f,
                                   {{"z", "text"}, {"y", -33}, {"x", true}, {"w", nullptr}, {"b", 5}, {"a", 6}});
    ZepAnalyticsController::Report("Empty", {}, ZephyrAnalytics::EventParameters::object());
    EXPECT_THAT(journal.Take(GameAnalytics::Service), ElementsAre("Six:z_text:y_-33:x_True:w_", "Empty"));
    EXPECT_THAT(journal.Take(EngineAnalytics::Service),
                ElementsAre(R"(Six {"z":"text","y":-33,"x":true,"w":null,"b":5,"a":6})", "Empty"));
}

TEST_F(Analytics, WhatTheAdsDoReachesEveryServiceOnce) {
    StartOnline();
    ZepAdController::InterstitialStartAttempted.Raise();
    for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::RewardedVideo}) {
        ZepAdController::AdRequestResult.Raise(format, AdNetworkResult::NoFill);
        ZepAdController::AdRequestResult.Raise(format, AdNetworkResult::Fill);
        ZepAdController::AdStarted.Raise(format);
    }
    ZepAdController::RewardedVideoFinished.Raise("", AdUserResult::Watched);
    ZepAdController::RewardedVideoFinished.Raise("Offer", AdUserResult::Aborted);

    const auto endingIn = [](const char* details) {
        return ElementsAre("InterstitialAttempt", "BannerWatched", "InterstitialShow", "RewardedShow", details);
    };
    constexpr const char* Details = R"(RewardedVideoDetails {"Reason":"Offer","Result":"Aborted"})";
    EXPECT_THAT(journal.Take(EngineAnalytics::Service), endingIn(Details));
    EXPECT_THAT(journal.Take(AppsFlyer::Service), endingIn(Details));
    EXPECT_THAT(journal.Take(GameAnalytics::Service), endingIn("RewardedVideoDetails:Reason_Offer:Result_Aborted"));
}

TEST_F(Analytics, OnlyAValidImpressionIsReported) {
    StartOnline();
    const std::string valid = ImpressionRecord{.AdUnitFormat = "Fullscreen", .Currency = "USD"}.ToJson();
    for (const std::string& json : {ImpressionRecord{.AdUnitFormat = "Banner"}.ToJson(),
                                    ImpressionRecord{.Currency = "USD"}.ToJson(), std::string{"[1"}, valid})
        ZepAd::ImpressionTracked.Raise("unit", ImpressionRecord::FromJson(json));
    EXPECT_THAT(journal.Take(EngineAnalytics::Service),
                ElementsAre(R"(mobile_content_view {"content_type":"Interstitial","currency_type":"USD"})"));

    EXPECT_THAT(journal.Take(GameAnalytics::Service), IsEmpty()) << "It hears of revenue from the mediation alone";
    MoPub::ImpressionTracked.Raise("unit", ImpressionRecord::FromJson(valid));
    EXPECT_THAT(journal.Take(GameAnalytics::Service), ElementsAre(testing::StartsWith("impression")));
}

} // namespace
