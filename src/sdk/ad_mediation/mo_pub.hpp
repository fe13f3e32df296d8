#pragma once

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/event.hpp"
#include "sdk/ad_mediation/impression_record.hpp"

#include <map>

namespace Sdk {

using AdUnitId = const std::string&;

enum class BannerPosition { TopCenter, BottomCenter };
enum class MediationLogLevel { None, Verbose };

struct NetworkOptions {
    std::string network;
    std::map<std::string, std::string> settings;
};

/// Put one beside the ad wrapper for each mediated network.
class NetworkConfiguration : public Engine::Component {
public:
    explicit NetworkConfiguration(NetworkOptions options) : Options(std::move(options)) {}

    NetworkOptions Options;
};

struct MediationConfiguration {
    std::string AdUnitId;
    bool AllowLegitimateInterest = false;
    std::vector<NetworkOptions> MediatedNetworks;
    MediationLogLevel LogLevel = MediationLogLevel::None;
};

struct AdTargeting {
    /// Outside the range of any coordinate.
    static constexpr double NoLocation = 99999;

    std::string keywords;
    std::string userDataKeywords;
    double latitude = NoLocation;
    double longitude = NoLocation;
};

/// Stands in for the ad-mediation SDK, and shows placeholder house ads. No event is raised within the call that causes
/// it: each comes at a later tick, also while the application is paused. `HouseAdNetwork` decides the answers.
class MoPub {
public:
    struct LoadEvents {
        /// With the error's text.
        Engine::Event<AdUnitId, const std::string&> Failed;
    };
    struct BannerEvents : LoadEvents {
        /// With the height in pixels. Raised again at each refresh.
        Engine::Event<AdUnitId, float> Loaded;
    };
    struct FullScreenEvents : LoadEvents {
        Engine::Event<AdUnitId> Loaded, Shown, Closed, Expired, Clicked;
    };
    struct RewardedEvents : FullScreenEvents {
        Engine::Event<AdUnitId, const std::string&> FailedToPlay;
        /// With the reward's label and amount.
        Engine::Event<AdUnitId, const std::string&, float> ReceivedReward;
    };

    static inline Engine::Event<AdUnitId> SdkInitialized;
    static inline Engine::Event<AdUnitId, const ImpressionRecord&> ImpressionTracked;
    static inline BannerEvents Banner;
    static inline FullScreenEvents Interstitial;
    static inline RewardedEvents Rewarded;

    static void InitializeSdk(const MediationConfiguration& configuration);
    static bool IsSdkInitialized();
    /// House ads are the same everywhere, so the stand-in never reads a location.
    static void EnableLocationSupport(bool /*isEnabled*/) {}

    // A request for a unit whose plug-ins were not loaded fails.

    static void LoadBannerPluginsForAdUnits(const std::vector<std::string>& ids);
    static void LoadInterstitialPluginsForAdUnits(const std::vector<std::string>& ids);
    static void LoadRewardedVideoPluginsForAdUnits(const std::vector<std::string>& ids);

    /// The banner appears by itself when it has loaded. The house banner has one size, whatever `maximumSize` allows.
    static void RequestBanner(AdUnitId id, BannerPosition position, Engine::Vec2 maximumSize,
                              const AdTargeting& targeting = {});
    static void RefreshBanner(AdUnitId id, const AdTargeting& targeting);
    static void ShowBanner(AdUnitId id, bool isShown);
    static void SetAutorefresh(AdUnitId id, bool isOn);

    // A full-screen ad covers the application until the player closes it. A second one waits for that.

    static void RequestInterstitialAd(AdUnitId id, const AdTargeting& targeting);
    static void ShowInterstitialAd(AdUnitId id);
    static void RequestRewardedVideo(AdUnitId id, const AdTargeting& targeting);
    static void ShowRewardedVideo(AdUnitId id);
};

} // namespace Sdk
