#pragma once

#include "services/analytics/zep_analytics_connector_base.hpp"

#include <deque>

namespace ZephyrAnalytics {

/// The SDK needs the player's id, so its start and every event wait for the tracker's handshake. The events wait in a
/// list of their own, held to a length, as a game that never reaches its tracker would otherwise gather them for ever.
class ZepGameAnalyticsConnector : public ZepAnalyticsConnectorBase {
public:
    std::string ConnectorName() const override { return "Game Analytics"; }

private:
    void InitializeConnector() override;
    void Report(const std::string& eventName, std::optional<float> valueToSum,
                const EventParameters& parameters) override;
    /// Does nothing: revenue reaches the SDK through a hook of its own.
    void OnImpressionTracked(const std::string&, const Sdk::ImpressionRecord&) override {}

    static void StartSdk();
    void SendWaiting();
    /// As in "RewardedVideoDetails:Reason_Offer:Result_Aborted".
    static std::string EventId(const std::string& eventName, const EventParameters& parameters);

    static constexpr std::size_t MostWaiting = 1000;
    std::deque<std::string> _waiting;
};

} // namespace ZephyrAnalytics
