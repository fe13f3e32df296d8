/*
 * Declares the connector whose overrides hand events, finished rewarded videos and impressions to
 * the base class before adding their own work; all three are private, so calls arrive through the
 * base class's virtual functions.
 */
#pragma once

#include "services/analytics/zep_analytics_connector_base.hpp"

namespace ZephyrAnalytics {

/// Sends each event at once, online or not.
class ZepEngineAnalyticsConnector : public ZepAnalyticsConnectorBase {
public:
    std::string ConnectorName() const override { return "Engine Analytics"; }

private:
    void Report(const std::string& eventName, std::optional<float> valueToSum,
                const EventParameters& parameters) override;
    void OnRewardedVideoFinished(const std::string& videoSource, ZephyrAd::AdUserResult result) override;
    void OnImpressionTracked(const std::string& adUnitId, const Sdk::ImpressionRecord& record) override;
};

} // namespace ZephyrAnalytics
