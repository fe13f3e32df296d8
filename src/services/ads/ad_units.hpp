#pragma once

#include <map>
#include <string>

namespace ZephyrAd {

enum class AdEnvironment { Test = 0, Production = 1 };

/// The mediation's ad-unit ids. An empty one switches its format off.
struct AdUnit {
    std::string BannerKey;
    std::string InterstitialKey;
    std::string RewardedKey;
};

using Platforms = std::map<AdEnvironment, AdUnit>;

struct PlatformSettings {
    Platforms IOS;
    Platforms Android;
};

/// By the application's bundle identifier.
using AdUnitKeys = std::map<std::string, PlatformSettings>;

constexpr const char* NameOf(AdEnvironment environment) {
    return environment == AdEnvironment::Test ? "Test" : "Production";
}

} // namespace ZephyrAd
