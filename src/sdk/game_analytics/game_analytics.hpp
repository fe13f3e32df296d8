#pragma once

#include <string>

/// Stands in for the game-analytics SDK. An event that comes before `Initialize` is journalled like any other.
namespace Sdk::GameAnalytics {

inline constexpr const char* Service = "game-analytics";

void SetCustomId(const std::string& id);
void Initialize();
void NewDesignEvent(const std::string& id);

} // namespace Sdk::GameAnalytics

namespace Sdk::GameAnalyticsILRD {

/// From now on, until the run ends, the SDK hears of impressions straight from the ad mediation.
void SubscribeMoPubImpressions();

} // namespace Sdk::GameAnalyticsILRD
