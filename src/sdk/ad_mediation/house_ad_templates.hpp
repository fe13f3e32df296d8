#pragma once

#include "engine/scene/scene_object.hpp"
#include "sdk/ad_mediation/mo_pub.hpp"

/// The placeholder ads. They lie in front of everything that the game draws.
namespace Sdk::HouseAds {

inline constexpr float BannerHeight = 150;

// The names of their objects, for scripted players.

inline constexpr const char* BannerName = "HouseBanner";
inline constexpr const char* InterstitialName = "HouseInterstitial";
inline constexpr const char* VideoName = "HouseVideo";
/// The button that leaves a video before its end, and forfeits the reward.
inline constexpr const char* EarlyCloseName = "AdEarlyClose";
/// The button that closes an interstitial, or a video that has played to its end.
inline constexpr const char* FinalCloseName = "AdFinalClose";

void BuildBanner(Engine::SceneObject& root, BannerPosition position);
/// Both put a `FullScreenAd` on the root.
void BuildInterstitial(Engine::SceneObject& root);
void BuildVideo(Engine::SceneObject& root, float seconds);

} // namespace Sdk::HouseAds
