#pragma once

#include "engine/scene/event.hpp"
#include "engine/scene/scene_object.hpp"
#include "services/analytics/zep_analytics_connector_base.hpp"

#include <map>

namespace ZephyrAnalytics {

enum class SupportedAnalyticsTools { GameAnalytics = 0, EngineAnalytics = 1 };

/// The hub that hands every analytics event, and what the ads do, to one connector for each analytics service.
class ZepAnalyticsController : public Engine::Component {
public:
    // For the connectors.

    static inline Engine::Event<const std::string&, std::optional<float>, const EventParameters&> ReportSent;
    static inline Engine::Event<> InterstitialAttempted;
    static inline Engine::Event<ZephyrAd::AdFormat> AdStarted;
    /// Only for a banner that filled.
    static inline Engine::Event<ZephyrAd::AdFormat, ZephyrAd::AdNetworkResult> AdRequestResult;
    /// With a source that is never empty.
    static inline Engine::Event<const std::string&, ZephyrAd::AdUserResult> RewardedVideoFinished;
    /// With the ad unit's id; only for a valid record.
    static inline Engine::Event<const std::string&, const Sdk::ImpressionRecord&> ImpressionTracked;
    static inline Engine::Event<> AnalyticsControllerInitialized;

    /// A report made before the hub is created is lost.
    static void Report(const std::string& eventName, std::optional<float> valueToSum = {},
                       const EventParameters& parameters = {});
    /// Only the first call of an installation counts.
    static void ReportFirstLevelCompleted();

private:
    void OnCreate() override;
    void RelayAdEvents();

    std::map<SupportedAnalyticsTools, std::unique_ptr<ZepAnalyticsConnectorBase>> _zephyrAnalyticsConnectors;
};

/// Adds the object that carries the hub.
Engine::SceneObject& AddAnalytics(Engine::SceneObject& parent);

} // namespace ZephyrAnalytics
