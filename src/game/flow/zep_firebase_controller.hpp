#pragma once

#include "engine/scene/per_run.hpp"
#include "sdk/ad_mediation/impression_record.hpp"
#include "sdk/mobile_analytics/mobile_analytics.hpp"
#include "services/ads/ad_results.hpp"

namespace Firebase::Initializer {

/// Reports level milestones and ad revenue to the mobile-analytics SDK, and counts watched videos.
class ZepFirebaseController {
public:
    /// Set once the SDK's dependency check has passed; nothing waits for that.
    static inline Engine::PerRun<const Sdk::MobileAnalytics::AppInstance*> FirebaseApp;
    static inline Engine::PerRun<bool> IsFirebaseAssigned;

    static void Initialize();
    static int RewardedWatchCount();
    static void SetRewardedWatchCount(int count);

    /// For after the player's level has been raised.
    static void SendLevelReachedEvent();
    static void SendCustomEvent(const std::string& eventKey);
    /// Only logs; nothing reaches the SDK.
    static void SendCustomEventWithParameter(const std::string& eventKey, const std::string& paramName, int paramValue);
    static void SendRewardedWatchedEvent(ZephyrAd::AdFormat format, ZephyrAd::AdUserResult result);
    static void SendAdRevenue(const std::string& adUnitId, const Sdk::ImpressionRecord& impression);
};

} // namespace Firebase::Initializer
