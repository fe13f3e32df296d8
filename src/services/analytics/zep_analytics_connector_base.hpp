#pragma once

#include "core/zep_log.hpp"
#include "engine/scene/ref.hpp"
#include "sdk/ad_mediation/impression_record.hpp"
#include "services/ads/ad_results.hpp"

#include <nlohmann/json.hpp>

namespace ZephyrAnalytics {

/// Names with plain values, in order, as in `{{"Reason", "Offer"}, {"Count", 3}}`; null for none.
using EventParameters = nlohmann::ordered_json;

/// The link from the hub to one analytics service. It starts to listen when the hub is initialised.
class ZepAnalyticsConnectorBase : public Engine::Tracked {
public:
    virtual ~ZepAnalyticsConnectorBase() = default;

    virtual std::string ConnectorName() const = 0;

protected:
    ZepAnalyticsConnectorBase();

    virtual void InitializeConnector();
    /// Only logs: a connector overrides it to send the event.
    virtual void Report(const std::string& eventName, std::optional<float> valueToSum,
                        const EventParameters& parameters);

    // Each of these four becomes an event for this connector's own `Report`.

    virtual void OnInterstitialAttempted();
    virtual void OnAdStarted(ZephyrAd::AdFormat format);
    virtual void OnAdRequestResult(ZephyrAd::AdFormat format, ZephyrAd::AdNetworkResult result);
    virtual void OnRewardedVideoFinished(const std::string& videoSource, ZephyrAd::AdUserResult result);
    /// Only logs.
    virtual void OnImpressionTracked(const std::string& adUnitId, const Sdk::ImpressionRecord& record);

    static inline const ZephyrLog::ZepLog Log{"ZepAnalyticsConnectorBase", ZephyrLog::DebugLevels::Debug};

private:
    void LogAttempt(std::string_view kind) const;
};

} // namespace ZephyrAnalytics
