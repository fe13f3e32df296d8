/*
 * Starts the ad SDK and feeds it requests for the three ad formats. `ToggleAds` stores which
 * formats are wanted; once there is a connection, `StartUp` finds the ad-unit ids, starts the SDK,
 * subscribes the callbacks and queues a request for each active format. The `RunCacheQueue`
 * coroutine then sends the queued requests one by one. The ready and caching sets are shared with
 * the SDK's callbacks: `BeginCaching` refuses an id found in either, so a callback has to clear an
 * id before its format can be requested again.
 */
#include "services/ads/zep_ad.hpp"

#include "core/coroutine_controller.hpp"
#include "core/internet_connection_controller.hpp"
#include "engine/application.hpp"
#include "engine/platform/device.hpp"
#include "services/ads/fb_ad_settings_native_access.hpp"
#include "services/gm/zep_gm.hpp"

#include <fmt/format.h>

using namespace Engine;
using Sdk::MoPub;
using ZephyrCoroutine::CoroutineController;
using ZephyrLog::TrueOrFalse;
using ZephyrUtils::InternetConnectionController;

namespace ZephyrAd {
namespace {

constexpr float SecondsBetweenRequests = 1;
constexpr int BannerRetryStepSeconds = 5;
constexpr int LongestBannerRetrySeconds = 30;
/// In density-independent pixels.
const Vec2 LargestBanner{320, 50};

} // namespace

void ZepAd::OnAwake() {
    InternetConnectionController::Initialize();
}

void ZepAd::ToggleAds(bool enableBanner, bool enableInterstitial, bool enableRewardedVideo) {
    _banner.isEnabled = enableBanner;
    _interstitial.isEnabled = enableInterstitial;
    _rewarded.isEnabled = enableRewardedVideo;
    // `StartUp` reads the flags only when it runs, so a later call to `ToggleAds` or `RemoveAds`
    // made while offline still decides what is requested.
    InternetConnectionController::DoAfterConnectionAvailable({this, &ZepAd::StartUp});
}

void ZepAd::RemoveAds(bool banner, bool interstitial, bool rewardedVideo) {
    _log.Debug(fmt::format("Banner: {} Interstitial: {} Rewarded: {}", TrueOrFalse(banner), TrueOrFalse(interstitial),
                           TrueOrFalse(rewardedVideo)));
    _banner.isEnabled = !banner;
    _interstitial.isEnabled = !interstitial;
    _rewarded.isEnabled = !rewardedVideo;
    if (banner)
        ToggleBannerVisibility(false);
}

void ZepAd::DisableAllAds() {
    _log.Debug("Disable All Ads");
    if (CoroutineController::IsCoroutineRunning(RunCacheQueue()))
        CoroutineController::StopCoroutine(RunCacheQueue());
    // Requests left here would otherwise be sent as soon as `CacheActiveAds` starts the coroutine
    // again.
    _cacheQueue = {};
    RemoveAds(true, true, true);
}

void ZepAd::DoAfterInitialized(Action action) {
    if (_isInitialized)
        action();
    else
        _initialized.Once(std::move(action));
}

bool ZepAd::IsRewardedVideoWatchable() const {
    // A video that is still loading counts too, because the player can be kept waiting for it for
    // a few seconds.
    return InternetConnectionController::HasConnection() && (IsRewardedVideoReady() || IsRewardedVideoCaching());
}

int ZepAd::BannerRequestDelay() const {
    // The delay grows by 5 seconds with each failure: a count of 1 gives 10, a count of 3 gives
    // 20, and from 5 on it stays at 30.
    return std::min(BannerRetryStepSeconds * (_bannerFailCount + 1), LongestBannerRetrySeconds);
}

std::string ZepAd::GenerateKeyword() {
    const auto config = ZephyrGM::ZepGm::Config();
    if (!config || config->AbTestId <= 0)
        return {};
    // An id of 7 with group 2 gives "AbTestId:7,AbTestGroup:2".
    return fmt::format("AbTestId:{},AbTestGroup:{}", config->AbTestId, config->AbTestGroup);
}

void ZepAd::OnAuthorizationStatusChanged(ZephyrGM::Models::IDFAAuthorizationStatus status) {
    Runtime::AudienceNetwork::FBAdSettingsNativeAccess::SetAdvertiserTrackingEnabled(
        status == ZephyrGM::Models::IDFAAuthorizationStatus::Authorized);
}

void ZepAd::StartUp() {
    // This has to come first: it fills in the ids, and a format without an id is not active, so
    // the next two steps would pass it over.
    Initialize();
    LoadActiveAds();
    CacheActiveAds();
}

// Runs its full course once. Later calls of `StartUp` return early here but still load and queue
// formats that have been enabled since.
void ZepAd::Initialize() {
    // The SDK reports that it is up only some time after it was started.
    if (_hasStartedSdk || MoPub::IsSdkInitialized())
        return _log.Debug("MoPub SDK is ALREADY initialized. Skipping...");
    if (!PopulateKeys())
        return;
    // The SDK is started with a single id, the first one that is not empty, whether or not its
    // format is enabled. With no banner key, for instance, the interstitial's id is used.
    for (const Format* format : {&_banner, &_interstitial, &_rewarded}) {
        if (!format->id.empty())
            return InitializeMopub(format->id);
    }
    _log.Error("AdUnitId is EMPTY. Please enter valid keys on ZephyrAd!");
}

bool ZepAd::PopulateKeys() {
    const auto bundle = _adUnitKeys.find(Application::Identifier());
    if (bundle == _adUnitKeys.end()) {
        _log.Error("Bundle id does NOT exist in Ad Settings! Skip Initialization...");
        return false;
    }
    // Every platform other than Android reads the IOS table.
    const bool isAndroid = Device::Describe().platform == "Android";
    const Platforms& table = isAndroid ? bundle->second.Android : bundle->second.IOS;
    const auto unit = table.find(_adEnvironment);
    if (unit == table.end()) {
        _log.Error(fmt::format("{} environment does NOT exist in {} for {} bundle! Check ZephyrAd settings.",
                               NameOf(_adEnvironment), isAndroid ? "Android" : "IOS", bundle->first));
        return false;
    }
    _banner.id = unit->second.BannerKey;
    _interstitial.id = unit->second.InterstitialKey;
    _rewarded.id = unit->second.RewardedKey;
    return true;
}

void ZepAd::InitializeMopub(Id startUpId) {
    _hasStartedSdk = true;
    Sdk::MediationConfiguration configuration{.AdUnitId = startUpId, .AllowLegitimateInterest = true};
    for (const auto& network : Object().GetAll<Sdk::NetworkConfiguration>()) {
        if (network->IsRunning())
            configuration.MediatedNetworks.push_back(network->Options);
    }
    // Subscribed before the SDK is started, so that its answer cannot be missed however soon it
    // comes.
    MoPub::SdkInitialized.Once(this, &ZepAd::OnSdkInitializedEvent);
    MoPub::InitializeSdk(configuration);
    MoPub::EnableLocationSupport(true);
    MoPub::ImpressionTracked.Add(this, &ZepAd::OnImpressionTrackedEvent);
    InternetConnectionController::StatusChanged.Add(this, &ZepAd::AnnounceWatchability);
}

void ZepAd::OnSdkInitializedEvent(Id id) {
    _log.Info(fmt::format("MoPub SDK has been initialized with {} id.", id));
    // Set before the event is raised, so that an action which itself calls `DoAfterInitialized`
    // runs at once instead of waiting for an event that has already gone by.
    _isInitialized = true;
    _initialized.Raise();
}

void ZepAd::AnnounceWatchability() {
    RewardedVideoWatchableStateChanged.Raise(IsRewardedVideoWatchable());
}

// The queue is first in, first out, so on an empty queue the interstitial is requested first and
// the banner last. A format that is already loaded or loading may be queued again; `BeginCaching`
// turns it away when its turn comes.
void ZepAd::CacheActiveAds() {
    if (IsInterstitialActive())
        EnqueueInterstitial();
    if (IsRewardedVideoActive())
        EnqueueRewardedVideo(0);
    if (IsBannerActive())
        EnqueueBanner();
    // Replaces a loop that is already running, since two loops would empty the queue at twice the
    // intended rate.
    CoroutineController::StartCoroutine(this, RunCacheQueue(), {.overrideIfExists = true});
}

Routine ZepAd::RunCacheQueue() {
    while (true) {
        // While offline, requests stay in the queue and keep their order.
        if (!_cacheQueue.empty() && InternetConnectionController::HasConnection()) {
            // Taken off the queue before it runs, so that a request which adds another one finds
            // the queue in order.
            const Action request = std::move(_cacheQueue.front());
            _cacheQueue.pop();
            request();
        }
        co_await RealSeconds(SecondsBetweenRequests);
    }
}

/// Returns whether the format may be requested; it then counts as caching.
bool ZepAd::BeginCaching(const Format& format) {
    // A refused request is logged and dropped, not queued again.
    if (!format.IsActive()) {
        _log.Error(format.disabledError);
    } else if (_readyAdUnits.contains(format.id)) {
        _log.Error(format.readyError);
    } else if (_cachingAdUnits.contains(format.id)) {
        _log.Error(format.cachingError);
    } else {
        // Marked before the SDK is called, so that a callback arriving during the call finds the
        // id to clear.
        MarkAdUnitAsCaching(format.id);
        return true;
    }
    return false;
}

void ZepAd::CacheBanner() {
    if (!BeginCaching(_banner))
        return;
    _log.Info("Caching Banner");
    MoPub::RequestBanner(_banner.id, _bannerAdPosition, LargestBanner);
}

void ZepAd::CacheInterstitial() {
    if (!BeginCaching(_interstitial))
        return;
    _log.Info("Caching interstitial");
    const std::string keyword = GenerateKeyword();
    _log.Debug("Request Interstitial with keyword: " + keyword);
    MoPub::RequestInterstitialAd(_interstitial.id, {keyword});
}

void ZepAd::CacheRewardedVideo(float requestAfter) {
    if (!BeginCaching(_rewarded))
        return;
    _log.Info(fmt::format("Caching rewarded video. IsRewardedWatchable: {}", TrueOrFalse(IsRewardedVideoWatchable())));
    // Entering the caching set can make a video watchable before it has loaded, so listeners are
    // told now.
    AnnounceWatchability();
    const std::string keyword = GenerateKeyword();
    _log.Debug("Request rewarded with keyword: " + keyword);
    // The id already counts as caching during this delay, which keeps a second request out. The
    // keyword is the one from before the delay.
    CoroutineController::DoAfterGivenTime(
        requestAfter, {this, [this, keyword] { MoPub::RequestRewardedVideo(_rewarded.id, {keyword}); }});
}

void ZepAd::EnqueueBanner() {
    _cacheQueue.emplace(this, &ZepAd::CacheBanner);
}

void ZepAd::EnqueueInterstitial() {
    _cacheQueue.emplace(this, &ZepAd::CacheInterstitial);
}

void ZepAd::EnqueueRewardedVideo(float requestAfter) {
    // The delay starts when the request leaves the queue, so the time spent queued comes on top of
    // it.
    _cacheQueue.emplace(this, [this, requestAfter] { CacheRewardedVideo(requestAfter); });
}

void ZepAd::MarkAdUnitAsReady(Id id) {
    if (_readyAdUnits.insert(id).second)
        _log.Debug(fmt::format("Ad Unit {} marked as ready.", id));
}

void ZepAd::UseAdUnit(Id id) {
    // An id that is not in the set is passed over silently, so callbacks may call this without
    // checking first.
    if (_readyAdUnits.erase(id))
        _log.Debug(fmt::format("Ad Unit {} used.", id));
}

void ZepAd::MarkAdUnitAsCaching(Id id) {
    if (_cachingAdUnits.insert(id).second)
        _log.Debug(fmt::format("Ad Unit {} marked as caching.", id));
}

// Clears only the mark of a request under way; an ad that is ready stays ready.
void ZepAd::RemoveAdUnitFromCache(Id id) {
    if (_cachingAdUnits.erase(id))
        _log.Debug(fmt::format("Ad Unit {} removed from cache.", id));
}

} // namespace ZephyrAd
