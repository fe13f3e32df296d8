/*
 * Forwards analytics events to the Engine Analytics SDK as custom events, after the base connector
 * has had its turn. Impression records pass through CheckedImpression first, and a usable one
 * becomes a content-view event sent by the same Report as other events. The value given to Report
 * goes to the base class alone, as CustomEvent takes just the name and the parameters.
 */
#include "services/analytics/zep_engine_analytics_connector.hpp"

#include "sdk/engine_analytics/engine_analytics.hpp"
#include "services/analytics/checked_impression.hpp"

namespace ZephyrAnalytics {
namespace {

constexpr float ValuePerUnitOfRevenue = 10'000;

} // namespace

void ZepEngineAnalyticsConnector::Report(const std::string& eventName, std::optional<float> valueToSum,
                                         const EventParameters& parameters) {
    ZepAnalyticsConnectorBase::Report(eventName, valueToSum, parameters);
    Log.Debug(ConnectorName() + " sending Custom Event");
    Sdk::EngineAnalytics::CustomEvent(eventName, parameters);
}

void ZepEngineAnalyticsConnector::OnRewardedVideoFinished(const std::string& videoSource,
                                                          ZephyrAd::AdUserResult result) {
    Log.Debug("Video Source: " + videoSource);
    ZepAnalyticsConnectorBase::OnRewardedVideoFinished(videoSource, result);
}

void ZepEngineAnalyticsConnector::OnImpressionTracked(const std::string& adUnitId,
                                                      const Sdk::ImpressionRecord& record) {
    ZepAnalyticsConnectorBase::OnImpressionTracked(adUnitId, record);
    const auto impression = CheckedImpression(record, Log);
    if (!impression)
        return;
    const std::string& format = impression->AdUnitFormat;
    // An impression without a revenue counts as 0; a revenue of 0.0025 gives a value of 25.
    const auto revenue = static_cast<float>(impression->PublisherRevenue.value_or(0));
    Report(
        "mobile_content_view", revenue * ValuePerUnitOfRevenue,
        {{"content_type", format == "Fullscreen" ? "Interstitial" : format}, {"currency_type", impression->Currency}});
}

} // namespace ZephyrAnalytics
