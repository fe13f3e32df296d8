#pragma once

#include "core/ad_format.hpp"

#include <array>

namespace ZephyrAd {

using ZephyrUtils::Models::AdFormat;

/// How a request for an ad ended.
enum class AdNetworkResult { Fill = 0, NoFill = 1, Fail = 2 };
/// How an ad ended for the player.
enum class AdUserResult { Watched = 0, Aborted = 1, NotAvailable = 2, Error = 3 };

constexpr const char* NameOf(AdNetworkResult result) {
    return std::array{"Fill", "NoFill", "Fail"}.at(static_cast<std::size_t>(result));
}

constexpr const char* NameOf(AdUserResult result) {
    return std::array{"Watched", "Aborted", "NotAvailable", "Error"}.at(static_cast<std::size_t>(result));
}

namespace StartInterstitialResult {
inline constexpr const char* OnCooldown = "OnCooldown";
inline constexpr const char* RateUs = "RateUs";
inline constexpr const char* AdFailed = "AdFailed";
inline constexpr const char* AdStarted = "AdStarted";
} // namespace StartInterstitialResult

} // namespace ZephyrAd
