/*
 * Gives ad formats fixed numbers and printable names.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ZephyrUtils::Models {

enum class AdFormat : std::int32_t { None = 0, Banner = 1, Interstitial = 2, RewardedVideo = 3, Native = 4 };

// Indexed by value, so the names must follow the enumerators' order; a value beyond them throws
// `std::out_of_range`.
constexpr const char* NameOf(AdFormat format) {
    return std::array{"None", "Banner", "Interstitial", "RewardedVideo", "Native"}.at(static_cast<std::size_t>(format));
}

} // namespace ZephyrUtils::Models
