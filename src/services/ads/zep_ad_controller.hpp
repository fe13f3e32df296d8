#pragma once

#include "core/date.hpp"
#include "services/ads/zep_ad.hpp"
#include "services/remote_settings/remote_variable.hpp"

namespace ZephyrAd {

/// The game's one way to ads, and the owner of the policy: the pause between interstitials, and the periods without
/// "forced" ads, which are the banner and the interstitials. Rewarded videos are always on offer.
class ZepAdController : public ZephyrUtils::SingletonBehaviour<ZepAdController> {
public:
    static inline Engine::Event<AdFormat, AdNetworkResult> AdRequestResult;
    /// An interstitial or a rewarded video is on the screen.
    static inline Engine::Event<AdFormat> AdStarted;
    static inline Engine::Event<AdFormat, AdUserResult> AdFinished;
    /// After `AdFinished`, for a video that was shown; with the reason that it was started for.
    static inline Engine::Event<const std::string&, AdUserResult> RewardedVideoFinished;
    static inline Engine::Event<bool> BannerVisibilityStateChanged;
    static inline Engine::Event<bool> RewardedVideoWatchableStateChanged;
    /// A start found an interstitial loaded or loading.
    static inline Engine::Event<> InterstitialStartAttempted;
    /// A start waits for a video that is loading. Either it fills and the wait stops, or `AdFinished` follows.
    static inline Engine::Event<> StartedToWaitForRewardedVideo;
    static inline Engine::Event<> StoppedToWaitForRewardedVideo;
    static inline Engine::Event<> InterstitialCantBeWatched;
    static inline Engine::Event<> DisableForcedAdTimerFinished;

    /// Shows the banner now, or when it has loaded.
    virtual void StartBanner();
    /// Returns one of `StartInterstitialResult`.
    virtual std::string StartInterstitial();
    /// The same, whatever the cool-down.
    virtual std::string ForcedStartInterstitial();
    /// `AdFinished` tells the outcome, perhaps within the call. It never comes while the format is disabled or has no
    /// id, as before the first connection: ask `IsRewardedVideoWatchable` first.
    virtual void StartRewarded(const std::string& reason);
    /// Without a connection it can only hide.
    void ToggleBannerVisibility(bool toggle);

    bool IsBannerVisible() const { return Wrapper()->IsBannerVisible(); }
    bool IsBannerReady() const { return Wrapper()->IsBannerReady(); }
    bool IsInterstitialReady() const { return Wrapper()->IsInterstitialReady(); }
    bool IsRewardedVideoReady() const { return Wrapper()->IsRewardedVideoReady(); }
    bool IsBannerCaching() const { return Wrapper()->IsBannerCaching(); }
    bool IsInterstitialCaching() const { return Wrapper()->IsInterstitialCaching(); }
    bool IsRewardedVideoCaching() const { return Wrapper()->IsRewardedVideoCaching(); }
    bool IsRewardedVideoWatchable() const { return Wrapper()->IsRewardedVideoWatchable(); }

    bool IsInterstitialInCooldown() const { return RemainingInterstitialCooldown() > 0; }
    /// Seconds; negative once it is over.
    double RemainingInterstitialCooldown() const;
    /// Seconds; -1 until the start hook.
    int CurrentInterstitialCooldown() const { return _currentInterstitialCooldown; }
    ZephyrUtils::Date NextInterstitalDate() const { return _nextInterstitialDate; }
    ZephyrUtils::Date InterstitialLastShownAt() const { return _interstitialLastShownAt; }
    const std::string& LastStartInterstitialResult() const { return _lastStartInterstitialResult; }
    static int ShownInterstitialCount();
    static void SetShownInterstitialCount(int count);

    // The switches for an offer that removes ads.

    bool IsForcedAdsActive() const;
    ZephyrUtils::Date AdsDisabledUntilDate() const { return _adsDisabledUntilDate; }
    /// Extends a period that is running. The period outlasts a restart.
    void DisableForcedAdsFor(int minutes);
    void ToggleAds(bool shouldRemoveBanner, bool shouldRemoveInterstitial, bool shouldRemoveRewarded);
    void DisableAllAds() { Wrapper()->DisableAllAds(); }

protected:
    void OnAwake() override;
    void OnStart() override;
    virtual void InitializeAds();
    void SetForcedAdsActive(bool isActive);

private:
    Engine::Ref<ZepAd> Wrapper() const { return Object().Get<ZepAd>(); }
    void BeginFirstCooldown();
    ZephyrGM::RemoteSettings::RemoteInt& FirstCooldown();
    void OnFirstCooldownUpdated();
    void OnAdFinished(AdFormat format, AdUserResult result);
    double RemainingAdsOffSeconds() const;
    void BeginAdsOffPeriod();
    Engine::Routine EndAdsOffPeriod();

    ZephyrLog::ZepLog _log{"ZepAdController", ZephyrLog::DebugLevels::Debug};
    std::optional<ZephyrGM::RemoteSettings::RemoteInt> _interstitialCooldown;
    std::optional<ZephyrGM::RemoteSettings::RemoteInt> _interstitialCooldownForFirstSession;
    bool _isFirstSession = false;
    int _initialInterstitialCooldown = 0;
    int _currentInterstitialCooldown = -1;
    ZephyrUtils::Date _nextInterstitialDate;
    ZephyrUtils::Date _interstitialLastShownAt;
    ZephyrUtils::Date _adsDisabledUntilDate;
    std::string _lastStartInterstitialResult;
};

/// Adds the object that carries the wrapper and the facade. Returns it, for the mediated networks' configurations.
Engine::SceneObject& AddAds(Engine::SceneObject& parent, ZepAdValues values);

} // namespace ZephyrAd
