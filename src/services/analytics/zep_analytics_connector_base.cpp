/*
 * Turns the hub's events into calls of virtual handlers, which a connector for one service can
 * override. Listening starts in two steps: the constructor waits for the hub's initialised event,
 * and InitializeConnector then subscribes to the rest. A connector must therefore be constructed
 * before the hub raises that event. The ad handlers, except the one for impressions, end in
 * Report, so overriding Report alone is enough to send them.
 */
#include "services/analytics/zep_analytics_connector_base.hpp"

#include "services/analytics/ad_events.hpp"
#include "services/analytics/zep_analytics_controller.hpp"

#include <fmt/format.h>

using namespace ZephyrAd;

namespace ZephyrAnalytics {

// The full subscription has to wait: InitializeConnector calls ConnectorName, which is pure
// virtual here and has no implementation until the derived object is built.
ZepAnalyticsConnectorBase::ZepAnalyticsConnectorBase() {
    ZepAnalyticsController::AnalyticsControllerInitialized.Add(this, &ZepAnalyticsConnectorBase::InitializeConnector);
}

// An override must call this version too, or the connector hears none of the events below.
void ZepAnalyticsConnectorBase::InitializeConnector() {
    using Hub = ZepAnalyticsController;
    Log.Debug(fmt::format("Connector for {} initializing.", ConnectorName()));
    Hub::ReportSent.Add(this, &ZepAnalyticsConnectorBase::Report);
    Hub::InterstitialAttempted.Add(this, &ZepAnalyticsConnectorBase::OnInterstitialAttempted);
    Hub::AdStarted.Add(this, &ZepAnalyticsConnectorBase::OnAdStarted);
    Hub::AdRequestResult.Add(this, &ZepAnalyticsConnectorBase::OnAdRequestResult);
    Hub::RewardedVideoFinished.Add(this, &ZepAnalyticsConnectorBase::OnRewardedVideoFinished);
    Hub::ImpressionTracked.Add(this, &ZepAnalyticsConnectorBase::OnImpressionTracked);
    Log.Debug(ConnectorName() + " Connector listening...");
}

void ZepAnalyticsConnectorBase::Report(const std::string&, std::optional<float>, const EventParameters&) {
    LogAttempt("custom event");
}

void ZepAnalyticsConnectorBase::OnInterstitialAttempted() {
    LogAttempt("interstitial attempt");
    // Goes straight to this connector's Report. The hub's Report would hand the event to every
    // connector, and each would repeat it for all the others.
    Report(AdEvents::InterstitialAttempt, {}, {});
}

void ZepAnalyticsConnectorBase::OnAdStarted(AdFormat format) {
    LogAttempt("ad start");
    // A banner start yields null, so nothing is reported for it.
    if (const char* eventName = AdEvents::ShowOf(format)) {
        Log.Debug(fmt::format("Reported {}", eventName));
        Report(eventName, {}, {});
    }
}

// The arguments can be ignored, since the hub passes on only banners that filled.
void ZepAnalyticsConnectorBase::OnAdRequestResult(AdFormat, AdNetworkResult) {
    LogAttempt("ad request result");
    Report(AdEvents::BannerWatched, {}, {});
}

void ZepAnalyticsConnectorBase::OnRewardedVideoFinished(const std::string& videoSource, AdUserResult result) {
    LogAttempt("rewarded video finish");
    Report(AdEvents::RewardedVideoDetails, {}, {{"Reason", videoSource}, {"Result", NameOf(result)}});
}

void ZepAnalyticsConnectorBase::OnImpressionTracked(const std::string&, const Sdk::ImpressionRecord&) {
    LogAttempt(" impression track");
}

void ZepAnalyticsConnectorBase::LogAttempt(std::string_view kind) const {
    Log.Debug(fmt::format("Trying to send {} report with {}", kind, ConnectorName()));
}

} // namespace ZephyrAnalytics
