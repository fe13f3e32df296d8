#pragma once

#include <cstdint>

namespace ZephyrUtils::Models {

enum class AdFormat : std::int32_t { None = 0, Banner = 1, Interstitial = 2, RewardedVideo = 3, Native = 4 };

} // namespace ZephyrUtils::Models
