#pragma once

#include "engine/scene/per_run.hpp"
#include "sdk/ad_mediation/mo_pub.hpp"

/// The far side of the mediation stand-in. Left alone it fills every request; tests script it and read what it was
/// asked.
namespace Sdk::HouseAdNetwork {

inline constexpr const char* NoFill = "No ads found";

struct Answer {
    float seconds = 0.3f;
    /// Empty for a fill.
    std::string error;
};

struct Request {
    std::string adUnitId;
    std::string keywords;
    double realTime = 0;
};

/// How the network answers, and what it was asked to start with, for one run.
struct Script {
    float startUpSeconds = 0.1f;
    float bannerRefreshSeconds = 60;
    float videoSeconds = 4;
    /// Each is read when a request is made.
    Answer bannerAnswer, interstitialAnswer, rewardedAnswer;
    /// Unless it is empty, rewarded videos fail to play with this text.
    std::string playbackError;
    /// What every impression says besides its unit and format. House ads earn nothing.
    ImpressionRecord impression{
        .NetworkName = "House", .AdGroupType = "placeholder", .Currency = "USD", .Precision = "none"};
    std::vector<MediationConfiguration> startUps;
};
inline Engine::PerRun<Script> script;

/// Lets a loaded full-screen ad go stale.
void Expire(AdUnitId id);

inline Engine::Event<const Request&> Requested;

} // namespace Sdk::HouseAdNetwork
