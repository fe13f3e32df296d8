#pragma once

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

inline float StartUpSeconds = 0.1f;
inline float BannerRefreshSeconds = 60;
inline float VideoSeconds = 4;
/// Each is read when a request is made.
inline Answer BannerAnswer, InterstitialAnswer, RewardedAnswer;
/// Unless it is empty, rewarded videos fail to play with this text.
inline std::string PlaybackError;
/// What every impression says besides its unit and format. House ads earn nothing.
inline ImpressionRecord Impression{
    .NetworkName = "House", .AdGroupType = "placeholder", .Currency = "USD", .Precision = "none"};

/// Lets a loaded full-screen ad go stale.
void Expire(AdUnitId id);

inline std::vector<MediationConfiguration> StartUps;
inline Engine::Event<const Request&> Requested;

} // namespace Sdk::HouseAdNetwork
