/*
 * Handles what the ad SDK reports and keeps each format supplied. `LoadActiveAds` subscribes a
 * format's handlers once. From then on they update the ready and caching sets, queue the next
 * request through `zep_ad.cpp` where one is due, and raise the events that tell the game how
 * requests and shows ended. A rewarded video's outcome is held back briefly after closing, so that
 * a late reward still counts. Ads and impression revenue also go to the game manager's reporting.
 */
#include "core/coroutine_controller.hpp"
#include "services/ads/zep_ad.hpp"
#include "services/gm/zep_gm.hpp"
#include "services/gm/zep_gm_reporting.hpp"

#include <fmt/format.h>

using Sdk::MoPub;
using ZephyrCoroutine::CoroutineController;
using ZephyrGM::ZepGm;

namespace ZephyrAd {
namespace {

constexpr float RewardedRetrySeconds = 5;
/// Some networks grant the reward just after the video has closed.
constexpr float LateRewardSeconds = 0.2f;
constexpr const char* MediationVersion = "5.18.0";
/// The tracker counts revenue in ten-thousandths.
constexpr float RevenueScale = 10000;

// Only the error text tells the two cases apart: one that contains "No ads found", in exactly this
// case, is `NoFill`, and any other, such as "Timeout", is `Fail`.
AdNetworkResult ResultOf(const std::string& error) {
    return error.find("No ads found") != std::string::npos ? AdNetworkResult::NoFill : AdNetworkResult::Fail;
}

/// Takes a format or an impression. Does nothing in a scene without the game manager.
void SaveAdWatched(const auto& watched) {
    if (const auto reporting = ZepGm::Reporting())
        reporting->SaveAdWatched(watched);
}

} // namespace

void ZepAd::LoadActiveAds() {
    // The flag is set only for an active format, so one that is enabled later is still loaded
    // then. Without the flag, each further `StartUp` would subscribe the handlers again and every
    // callback would run twice.
    const auto isDue = [](Format& format) { return format.IsActive() && !std::exchange(format.isLoaded, true); };
    if (isDue(_banner))
        LoadBanner();
    if (isDue(_interstitial))
        LoadInterstitial();
    if (isDue(_rewarded))
        LoadRewardedVideo();
}

void ZepAd::LoadBanner() {
    MoPub::Banner.Loaded.Add(this, &ZepAd::OnBannerLoaded);
    MoPub::Banner.Failed.Add(this, &ZepAd::OnBannerFailed);
    MoPub::LoadBannerPluginsForAdUnits({_banner.id});
}

void ZepAd::LoadInterstitial() {
    MoPub::Interstitial.Loaded.Add(this, &ZepAd::OnInterstitialLoaded);
    MoPub::Interstitial.Failed.Add(this, &ZepAd::OnInterstitialFailed);
    MoPub::Interstitial.Closed.Add(this, &ZepAd::OnInterstitialDismissed);
    MoPub::Interstitial.Expired.Add(this, &ZepAd::OnInterstitialExpired);
    MoPub::Interstitial.Shown.Add(this, &ZepAd::OnInterstitialShown);
    MoPub::LoadInterstitialPluginsForAdUnits({_interstitial.id});
}

void ZepAd::LoadRewardedVideo() {
    MoPub::Rewarded.Loaded.Add(this, &ZepAd::OnRewardedVideoLoaded);
    MoPub::Rewarded.Failed.Add(this, &ZepAd::OnRewardedVideoFailed);
    MoPub::Rewarded.FailedToPlay.Add(this, &ZepAd::OnRewardedVideoFailedToPlay);
    MoPub::Rewarded.Closed.Add(this, &ZepAd::OnRewardedVideoClosed);
    MoPub::Rewarded.Shown.Add(this, &ZepAd::OnRewardedVideoShown);
    MoPub::Rewarded.Expired.Add(this, &ZepAd::OnRewardedVideoExpired);
    MoPub::Rewarded.Clicked.Add(this, [this] { _log.Warning("Rewarded Video Clicked"); });
    MoPub::Rewarded.ReceivedReward.Add(this, &ZepAd::OnRewardedVideoReceivedReward);
    MoPub::LoadRewardedVideoPluginsForAdUnits({_rewarded.id});
}

void ZepAd::OnBannerLoaded(Id id, float /*height*/) {
    _log.Info("Banner has been loaded");
    // The next failure starts again from the shortest retry delay.
    _bannerFailCount = 0;
    RemoveAdUnitFromCache(id);
    MarkAdUnitAsReady(id);
    // The SDK has already put it on the screen.
    if (_showBannerOnLoad) {
        _isBannerVisible = true;
    } else {
        _log.Info("Hide Banner");
        ToggleBannerVisibility(false);
    }
    SaveAdWatched(AdFormat::Banner);
    AdRequestResult.Raise(AdFormat::Banner, AdNetworkResult::Fill);
}

void ZepAd::OnBannerFailed(Id id, const std::string& error) {
    _log.Error("Banner error: " + error);
    RemoveAdUnitFromCache(id);
    // A banner may fail while its id is still marked ready. Both marks have to go, or
    // `BeginCaching` would refuse the retry.
    UseAdUnit(id);
    // Counted before the delay is worked out, so the first failure waits 10 seconds, the second
    // 15, and the fifth and later ones 30.
    ++_bannerFailCount;
    CoroutineController::DoAfterGivenTime(static_cast<float>(BannerRequestDelay()), {this, &ZepAd::EnqueueBanner});
    AdRequestResult.Raise(AdFormat::Banner, ResultOf(error));
}

void ZepAd::OnInterstitialLoaded(Id id) {
    _log.Info("Interstitial has been loaded");
    // Clearing the caching mark and setting the ready one belong together: `IsInterstitialReady`
    // and `IsInterstitialCaching` each look at just one set.
    RemoveAdUnitFromCache(id);
    MarkAdUnitAsReady(id);
    AdRequestResult.Raise(AdFormat::Interstitial, AdNetworkResult::Fill);
}

void ZepAd::OnInterstitialFailed(Id id, const std::string& error) {
    _log.Error("Interstitial error: " + error);
    RemoveAdUnitFromCache(id);
    // There is no delay of its own here; the pace of the queue, one request a second, is what
    // spaces out the retries.
    EnqueueInterstitial();
    AdRequestResult.Raise(AdFormat::Interstitial, ResultOf(error));
}

void ZepAd::OnInterstitialShown() {
    _log.Info("Interstitial Shown");
    SaveAdWatched(AdFormat::Interstitial);
    AdStarted.Raise(AdFormat::Interstitial);
}

void ZepAd::OnInterstitialExpired(Id id) {
    // An expired ad is no longer ready; with the mark left in place, the new request would be
    // refused as already cached.
    UseAdUnit(id);
    EnqueueInterstitial();
    _log.Warning("Interstitial Expired");
}

void ZepAd::OnInterstitialDismissed() {
    _log.Info("Interstitial Dismissed");
    // This request is accepted only if the id has left the ready set by the time its turn comes.
    EnqueueInterstitial();
    // An interstitial has no reward to miss, so closing it always counts as watched.
    AdFinished.Raise(AdFormat::Interstitial, AdUserResult::Watched);
}

void ZepAd::OnRewardedVideoLoaded(Id id) {
    _log.Info("Rewarded Video has been loaded");
    RemoveAdUnitFromCache(id);
    MarkAdUnitAsReady(id);
    AdRequestResult.Raise(AdFormat::RewardedVideo, AdNetworkResult::Fill);
}

void ZepAd::OnRewardedVideoFailed(Id id, const std::string& error) {
    _log.Error("Rewarded Video error: " + error);
    RemoveAdUnitFromCache(id);
    // The 5 seconds begin once the request leaves the queue, and during them the video counts as
    // caching.
    EnqueueRewardedVideo(RewardedRetrySeconds);
    AdRequestResult.Raise(AdFormat::RewardedVideo, ResultOf(error));
}

void ZepAd::OnRewardedVideoShown() {
    _log.Info("Rewarded Video Shown");
    SaveAdWatched(AdFormat::RewardedVideo);
    AdStarted.Raise(AdFormat::RewardedVideo);
}

// Writes through the shared pointer, so a closed video whose result is still pending sees the
// reward too.
void ZepAd::OnRewardedVideoReceivedReward() {
    _log.Info("Rewarded Video Received Reward");
    *_videoWatchedState = true;
}

void ZepAd::OnRewardedVideoExpired(Id id) {
    UseAdUnit(id);
    EnqueueRewardedVideo(0);
    _log.Warning("Rewarded Video Expired");
}

void ZepAd::OnRewardedVideoClosed() {
    _log.Info("Rewarded Video Closed");
    EnqueueRewardedVideo(0);
    // The pointer is captured rather than its value, so the flag is read when the delay ends: a
    // reward 0.1 seconds after closing still gives `Watched`, while one after 0.3 seconds comes
    // too late and gives `Aborted`. The reason is copied, because the next video may replace it in
    // the meantime.
    const auto finish = [this, isWatched = _videoWatchedState, reason = _rewardedVideoReason] {
        const AdUserResult result = *isWatched ? AdUserResult::Watched : AdUserResult::Aborted;
        _log.Debug(fmt::format("Rewarded Video Watch State {}", NameOf(result)));
        AdFinished.Raise(AdFormat::RewardedVideo, result);
        RewardedVideoFinished.Raise(reason, result);
    };
    CoroutineController::DoAfterGivenTime(LateRewardSeconds, {this, finish});
}

void ZepAd::OnRewardedVideoFailedToPlay(Id id, const std::string& error) {
    _log.Error("Rewarded Video Failed to play. Error: " + error);
    *_videoWatchedState = false;
    // The id is taken out of both sets, so that the request queued below is not refused.
    UseAdUnit(id);
    RemoveAdUnitFromCache(id);
    _log.Debug("Enqueue rewarded video");
    EnqueueRewardedVideo(0);
    AdFinished.Raise(AdFormat::RewardedVideo, AdUserResult::Error);
}

void ZepAd::OnImpressionTrackedEvent(Id id, const Sdk::ImpressionRecord& record) {
    _log.Debug("AD Unit ID: " + id);
    // A missing text does not end the method here; it becomes an empty one, which the check for
    // blank text below then stops.
    if (!record.JsonRepresentation)
        _log.Error("impressionData.JsonRepresentation is NULL!!");
    const std::string json = record.JsonRepresentation.value_or("");
    _log.Debug("impressionData json: " + json);
    if (json.find_first_not_of(" \t\n\v\f\r") == std::string::npos)
        return _log.Error("JSON Representation is empty!!!");
    // Raised before the network is looked at, so listeners also hear of impressions that are not
    // saved below.
    ImpressionTracked.Raise(id, record);

    // One of the two names is enough. With only an ad group type, the impression is saved under an
    // empty network name; with neither, it is not saved at all.
    if (record.NetworkName.empty()) {
        if (record.AdGroupType.empty())
            return;
        _log.Debug("Empty network name: " + record.NetworkName);
        _log.Debug("Empty network AdGroupType: " + record.AdGroupType);
    }
    // An impression without revenue is still saved, with a revenue of 0.
    const auto revenue = static_cast<float>(record.PublisherRevenue.value_or(0));
    _log.Debug(
        fmt::format("Network Name: {},\nFormat: {}\nAdRevenue: {}", record.NetworkName, record.AdUnitFormat, revenue));
    // Each impression is saved as one watch. A revenue of 0.0125 is passed on as 125.
    SaveAdWatched(ZephyrGM::Models::UpdateSession::ImpressionData{.AdNetwork = record.NetworkName,
                                                                  .AdUnitFormat = record.AdUnitFormat,
                                                                  .WatchCount = 1,
                                                                  .AdGroupType = record.AdGroupType,
                                                                  .MopubSdkVersion = MediationVersion,
                                                                  .AdRevenue = revenue * RevenueScale});
}

} // namespace ZephyrAd
