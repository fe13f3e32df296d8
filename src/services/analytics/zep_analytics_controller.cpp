/*
 * Gathers the game's reports and the ad events and raises them again as static events for the
 * connectors. OnCreate builds the connectors first, then hooks up the ad events, and last raises
 * AnalyticsControllerInitialized, on which the connectors subscribe. The relay functions filter on
 * the way, so the connectors need not check for unfilled banners, empty video sources or invalid
 * impressions.
 */
#include "services/analytics/zep_analytics_controller.hpp"

#include "engine/platform/preferences.hpp"
#include "services/ads/zep_ad_controller.hpp"
#include "services/analytics/ad_events.hpp"
#include "services/analytics/checked_impression.hpp"
#include "services/analytics/zep_engine_analytics_connector.hpp"
#include "services/analytics/zep_game_analytics_connector.hpp"
#include "services/gm/zep_gm.hpp"

using namespace ZephyrAd;
using ZephyrGM::ZepGm;
namespace Preferences = Engine::Preferences;

namespace ZephyrAnalytics {
namespace {

constexpr const char* FirstLevelCompletedKey = "gmFirstLevelCompleted";
constexpr const char* LegacyFirstLevelCompletedKey = "facebookFirstLevelCompleted";

const ZephyrLog::ZepLog Log{"ZepAnalyticsController", ZephyrLog::DebugLevels::Debug};

void AdoptLegacyFlag() {
    // The old key's presence is enough, whatever its value. It is not deleted, so this runs again
    // at each start and writes the same 1.
    if (!Preferences::HasKey(LegacyFirstLevelCompletedKey))
        return;
    Log.Debug("Replacing facebook level completed key.");
    Preferences::SetInt(FirstLevelCompletedKey, 1);
}

void ReportFirstOpen() {
    if (ZepGm::Config()->IsFirstSession())
        ZepAnalyticsController::Report("FirstOpen");
}

void RelayRequestResult(AdFormat format, AdNetworkResult result) {
    if (AdEvents::IsBannerWatched(format, result))
        ZepAnalyticsController::AdRequestResult.Raise(format, result);
}

void RelayRewardedVideo(const std::string& source, AdUserResult result) {
    if (source.empty())
        return Log.Warning("Video source is EMPTY!");
    Log.Debug("Video Source: " + source);
    ZepAnalyticsController::RewardedVideoFinished.Raise(source, result);
}

void RelayImpression(const std::string& adUnitId, const Sdk::ImpressionRecord& record) {
    // The check serves only as a gate: listeners receive the record as it came, not the copy
    // parsed from JSON.
    if (CheckedImpression(record, Log))
        ZepAnalyticsController::ImpressionTracked.Raise(adUnitId, record);
}

} // namespace

void ZepAnalyticsController::Report(const std::string& eventName, std::optional<float> valueToSum,
                                    const EventParameters& parameters) {
    ReportSent.Raise(eventName, valueToSum, parameters);
}

void ZepAnalyticsController::ReportFirstLevelCompleted() {
    // AdoptLegacyFlag sets the same flag, so an installation that carries the old key does not
    // report the level again.
    if (Preferences::GetInt(FirstLevelCompletedKey) == 1)
        return;
    Preferences::SetInt(FirstLevelCompletedKey, 1);
    Report("FirstLevelCompleted");
}

void ZepAnalyticsController::OnCreate() {
    // Every event reaches the connectors in the order in which they are made.
    using enum SupportedAnalyticsTools;
    // The map sorts by enum value, with GameAnalytics first, but this does not affect delivery.
    // Each connector subscribes in its constructor, so the one made first is initialised first and
    // hears each event first.
    _zephyrAnalyticsConnectors[EngineAnalytics] = std::make_unique<ZepEngineAnalyticsConnector>();
    _zephyrAnalyticsConnectors[GameAnalytics] = std::make_unique<ZepGameAnalyticsConnector>();

    Log.Debug("Initializing the controller.");
    AdoptLegacyFlag();
    RelayAdEvents();
    ZepGm::DoAfterInitialized({this, &ReportFirstOpen});
    // Must come after the connectors are made, because their constructors subscribe to it.
    AnalyticsControllerInitialized.Raise();
}

void ZepAnalyticsController::RelayAdEvents() {
    // Inside the lambdas the unqualified names are this class's own events, not those of
    // ZepAdController.
    ZepAdController::InterstitialStartAttempted.Add(this, [] { InterstitialAttempted.Raise(); });
    ZepAdController::AdStarted.Add(this, [](AdFormat format) { AdStarted.Raise(format); });
    ZepAdController::AdRequestResult.Add(this, &RelayRequestResult);
    ZepAdController::RewardedVideoFinished.Add(this, &RelayRewardedVideo);
    // Taken from ZepAd directly, as ZepAdController has no event for impressions.
    ZepAd::ImpressionTracked.Add(this, &RelayImpression);
}

Engine::SceneObject& AddAnalytics(Engine::SceneObject& parent) {
    return parent.AddChild("Analytics").Add<ZepAnalyticsController>().Object();
}

} // namespace ZephyrAnalytics
