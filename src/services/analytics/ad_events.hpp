#pragma once

#include "services/ads/ad_results.hpp"

/// The events about ads, which the analytics services and the attribution service know by the same names.
namespace ZephyrAnalytics::AdEvents {

inline constexpr const char* InterstitialAttempt = "InterstitialAttempt";
inline constexpr const char* BannerWatched = "BannerWatched";
inline constexpr const char* RewardedVideoDetails = "RewardedVideoDetails";

/// Null for a format whose start is not reported.
constexpr const char* ShowOf(ZephyrAd::AdFormat format) {
    if (format == ZephyrAd::AdFormat::Interstitial)
        return "InterstitialShow";
    return format == ZephyrAd::AdFormat::RewardedVideo ? "RewardedShow" : nullptr;
}

/// A banner counts as watched each time that it loads.
constexpr bool IsBannerWatched(ZephyrAd::AdFormat format, ZephyrAd::AdNetworkResult result) {
    return format == ZephyrAd::AdFormat::Banner && result == ZephyrAd::AdNetworkResult::Fill;
}

} // namespace ZephyrAnalytics::AdEvents
