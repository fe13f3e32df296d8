#pragma once

#include "core/singleton_behaviour.hpp"
#include "core/zep_log.hpp"
#include "sdk/ad_mediation/mo_pub.hpp"
#include "services/ads/ad_results.hpp"
#include "services/ads/ad_units.hpp"
#include "services/gm/zep_gm_idfa_controller.hpp"

#include <queue>
#include <set>

namespace ZephyrAd {

struct ZepAdValues {
    AdUnitKeys _adUnitKeys;
    AdEnvironment _adEnvironment = AdEnvironment::Production;
    Sdk::BannerPosition _bannerAdPosition = Sdk::BannerPosition::BottomCenter;
    /// Seconds that a player is kept waiting for a video that is still loading.
    int _rewardedVideoWaitTimeout = 5;
};

/// The one wrapper of the mediation SDK: it keeps an ad of each enabled format loaded, and shows them. The game goes
/// through `ZepAdController`, which describes the events. All of its delays are real time.
class ZepAd : public ZephyrUtils::SingletonBehaviour<ZepAd>, public Engine::Wired<ZepAdValues> {
    using Id = Sdk::AdUnitId;

public:
    /// With the ad-unit id.
    static inline Engine::Event<const std::string&, const Sdk::ImpressionRecord&> ImpressionTracked;

    Engine::Event<AdFormat, AdNetworkResult> AdRequestResult;
    Engine::Event<AdFormat> AdStarted;
    Engine::Event<AdFormat, AdUserResult> AdFinished;
    Engine::Event<const std::string&, AdUserResult> RewardedVideoFinished;
    Engine::Event<bool> BannerVisibilityStateChanged, RewardedVideoWatchableStateChanged;
    Engine::Event<> InterstitialStartAttempted, StartedToWaitForRewardedVideo, StoppedToWaitForRewardedVideo;

    /// Once there is a connection, starts the SDK if need be and requests the enabled formats.
    void ToggleAds(bool enableBanner, bool enableInterstitial, bool enableRewardedVideo);
    /// Disables each format whose argument is true and enables the others, without requesting anything.
    void RemoveAds(bool banner, bool interstitial, bool rewardedVideo);
    void DisableAllAds();
    /// Runs `action` now, or else once when the SDK is up.
    void DoAfterInitialized(Engine::Action action);

    bool IsBannerActive() const { return _banner.IsActive(); }
    bool IsInterstitialActive() const { return _interstitial.IsActive(); }
    bool IsRewardedVideoActive() const { return _rewarded.IsActive(); }
    bool IsBannerReady() const { return _readyAdUnits.contains(_banner.id); }
    bool IsInterstitialReady() const { return _readyAdUnits.contains(_interstitial.id); }
    bool IsRewardedVideoReady() const { return _readyAdUnits.contains(_rewarded.id); }
    bool IsBannerCaching() const { return _cachingAdUnits.contains(_banner.id); }
    bool IsInterstitialCaching() const { return _cachingAdUnits.contains(_interstitial.id); }
    bool IsRewardedVideoCaching() const { return _cachingAdUnits.contains(_rewarded.id); }
    bool IsRewardedVideoWatchable() const;
    bool IsBannerVisible() const { return _isBannerVisible; }
    /// Seconds until a banner that failed is requested again.
    int BannerRequestDelay() const;
    /// Tells the mediation the player's A/B test group; empty outside a test.
    static std::string GenerateKeyword();

    void StartBannerAd();
    void ToggleBannerVisibility(bool show);
    /// Refreshes a visible banner with the keyword, now and then again at intervals, until banners are disabled.
    void RefreshBanner();
    /// Returns whether an interstitial is about to be shown.
    bool TryStartInterstitialAd();
    void StartRewardedVideo(const std::string& reason);

    static void OnAuthorizationStatusChanged(ZephyrGM::Models::IDFAAuthorizationStatus status);

protected:
    void OnAwake() override;

private:
    struct Format {
        bool IsActive() const { return isEnabled && !id.empty(); }

        /// Why a request is refused.
        const char *disabledError, *readyError, *cachingError;
        std::string id;
        bool isEnabled = false;
        /// Its callbacks are subscribed and its plug-ins loaded.
        bool isLoaded = false;
    };

    // Start-up and requests: zep_ad.cpp

    void StartUp();
    void Initialize();
    bool PopulateKeys();
    void InitializeMopub(Id startUpId);
    void OnSdkInitializedEvent(Id id);
    void AnnounceWatchability();
    void CacheActiveAds();
    Engine::Routine RunCacheQueue();
    bool BeginCaching(const Format& format);
    void CacheBanner();
    void CacheInterstitial();
    void CacheRewardedVideo(float requestAfter);
    void EnqueueBanner();
    void EnqueueInterstitial();
    void EnqueueRewardedVideo(float requestAfter);
    void MarkAdUnitAsReady(Id id);
    void UseAdUnit(Id id);
    void MarkAdUnitAsCaching(Id id);
    void RemoveAdUnitFromCache(Id id);

    // Showing: zep_ad_shows.cpp

    void StartBanner();
    void ShowBanner() { SetBannerShown(true); }
    void HideBanner() { SetBannerShown(false); }
    void SetBannerShown(bool isShown);
    void ShowInterstitial();
    void ShowRewardedVideo();
    void WaitForRewardedVideo();
    void OnResultWhileWaiting(AdFormat format, AdNetworkResult result);
    void OnWaitTimedOut();
    void FinishAsNotAvailable();

    // The SDK's callbacks: zep_ad_callbacks.cpp

    void LoadActiveAds();
    void LoadBanner();
    void LoadInterstitial();
    void LoadRewardedVideo();
    void OnBannerLoaded(Id id, float height);
    void OnBannerFailed(Id id, const std::string& error);
    void OnInterstitialLoaded(Id id);
    void OnInterstitialFailed(Id id, const std::string& error);
    void OnInterstitialShown();
    void OnInterstitialExpired(Id id);
    void OnInterstitialDismissed();
    void OnRewardedVideoLoaded(Id id);
    void OnRewardedVideoFailed(Id id, const std::string& error);
    void OnRewardedVideoShown();
    void OnRewardedVideoReceivedReward();
    void OnRewardedVideoExpired(Id id);
    void OnRewardedVideoClosed();
    void OnRewardedVideoFailedToPlay(Id id, const std::string& error);
    void OnImpressionTrackedEvent(Id id, const Sdk::ImpressionRecord& record);

    ZephyrLog::ZepLog _log{"ZepAd", ZephyrLog::DebugLevels::Debug};
    Format _banner{"Banners are DISABLED", "Banner is ALREADY cached", "Banner is ALREADY caching"};
    Format _interstitial{"Interstitials are DISABLED", "Interstitial is ALREADY cached!",
                         "Interstitial is ALREADY caching"};
    Format _rewarded{"Rewarded Videos are DISABLED", "Rewarded video is ALREADY cached!",
                     "Rewarded video is ALREADY caching"};

    bool _hasStartedSdk = false;
    bool _isInitialized = false;
    Engine::Event<> _initialized;
    std::set<std::string> _readyAdUnits;
    std::set<std::string> _cachingAdUnits;
    std::queue<Engine::Action> _cacheQueue;

    int _bannerFailCount = 0;
    bool _showBannerOnLoad = false;
    bool _isBannerVisible = false;

    bool _isWaitingForRewardedVideo = false;
    /// Numbers the waits, so that a time-out can tell whether the current one is its own.
    int _waitCount = 0;
    std::string _rewardedVideoReason;
    /// Whether the reward was granted. Each video has its own, which outlasts the start of the next.
    std::shared_ptr<bool> _videoWatchedState = std::make_shared<bool>(false);
};

} // namespace ZephyrAd
