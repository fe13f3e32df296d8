/*
 * Starts, shows and hides the three ad formats through MoPub, checking first that the format is
 * enabled and then whether an ad is ready. A banner that cannot be shown yet leaves its wish in
 * _showBannerOnLoad, while an interstitial that is not ready is simply refused. A rewarded video
 * that is still loading opens a wait, which ends with a fill and a show or with a time-out that
 * reports NotAvailable. _isWaitingForRewardedVideo and _waitCount tell the timers which wait is
 * current.
 */
#include "core/coroutine_controller.hpp"
#include "services/ads/zep_ad.hpp"

#include <fmt/format.h>

using Sdk::MoPub;
using ZephyrCoroutine::CoroutineController;

namespace ZephyrAd {
namespace {

constexpr float BannerRefreshSeconds = 30;
constexpr const char* BannerNotAvailable = "Banner is NOT available yet!";

} // namespace

void ZepAd::StartBannerAd() {
    DoAfterInitialized({this, &ZepAd::StartBanner});
}

void ZepAd::StartBanner() {
    if (!IsBannerActive())
        return _log.Error(_banner.disabledError);
    // Also for a banner that is shown at once: each refresh loads it again, and would hide it otherwise.
    _showBannerOnLoad = true;
    // The flag set above survives this return, so the request still stands when the banner loads.
    if (!IsBannerReady())
        return _log.Error(BannerNotAvailable);
    if (IsBannerCaching())
        return _log.Debug("Set ShowBannerOnLoad");
    _log.Debug("Show Banner");
    ShowBanner();
}

void ZepAd::ToggleBannerVisibility(bool show) {
    _log.Debug(fmt::format("Toggle Banner: {}", ZephyrLog::TrueOrFalse(show)));
    // Only showing needs an enabled banner; hiding goes through for a disabled one too. A refused
    // show leaves _showBannerOnLoad as it was.
    if (show && !IsBannerActive())
        return _log.Warning("Banner is disabled");
    _showBannerOnLoad = show;
    if (!IsBannerReady()) {
        _log.Debug(BannerNotAvailable);
    } else if (!show) {
        _log.Debug("Hide Banner!");
        HideBanner();
    } else if (IsBannerCaching()) {
        _log.Debug("Waiting for banner ready");
    } else {
        _log.Debug("Show Banner");
        ShowBanner();
    }
}

// Autorefresh follows visibility, so a hidden banner does not refresh by itself. The field is set
// before the event, so listeners that ask IsBannerVisible get the new state.
void ZepAd::SetBannerShown(bool isShown) {
    MoPub::ShowBanner(_banner.id, isShown);
    MoPub::SetAutorefresh(_banner.id, isShown);
    _isBannerVisible = isShown;
    BannerVisibilityStateChanged.Raise(isShown);
}

void ZepAd::RefreshBanner() {
    if (!_banner.isEnabled)
        return _log.Error(_banner.disabledError);
    const std::string keyword = GenerateKeyword();
    // A hidden banner skips the request but keeps the cycle going, as the method schedules itself
    // again below. Only a disabled banner ends the cycle.
    if (_isBannerVisible)
        MoPub::RefreshBanner(_banner.id, {keyword});
    _log.Debug("Refresh Banner with keyword: " + keyword);
    CoroutineController::DoAfterGivenTime(BannerRefreshSeconds, {this, &ZepAd::RefreshBanner});
}

bool ZepAd::TryStartInterstitialAd() {
    if (!IsInterstitialActive()) {
        _log.Error(_interstitial.disabledError);
        return false;
    }
    // An ad that is still loading counts as an attempt, although the method then returns false.
    if (IsInterstitialReady() || IsInterstitialCaching())
        InterstitialStartAttempted.Raise();
    if (!IsInterstitialReady()) {
        _log.Error("Interstitial is NOT available yet!");
        return false;
    }
    CoroutineController::DoAfterFixedUpdate({this, &ZepAd::ShowInterstitial});
    return true;
}

void ZepAd::ShowInterstitial() {
    UseAdUnit(_interstitial.id);
    MoPub::ShowInterstitialAd(_interstitial.id);
}

void ZepAd::StartRewardedVideo(const std::string& reason) {
    if (!IsRewardedVideoActive())
        return _log.Warning("Rewarded Video is disabled");
    // Stored before the readiness check, because the show may come only later, at the end of a
    // wait.
    _rewardedVideoReason = reason;
    if (IsRewardedVideoReady())
        return ShowRewardedVideo();
    if (IsRewardedVideoCaching())
        WaitForRewardedVideo();
    else
        FinishAsNotAvailable();
    _log.Debug("Rewarded Video is NOT available yet!");
}

void ZepAd::ShowRewardedVideo() {
    // Each show gets a flag of its own, so a pointer kept from an earlier show cannot change this
    // one.
    _videoWatchedState = std::make_shared<bool>(false);
    MoPub::ShowRewardedVideo(_rewarded.id);
    UseAdUnit(_rewarded.id);
}

/// A wait that begins during another takes its place, so that one fill shows one video.
void ZepAd::WaitForRewardedVideo() {
    _log.Debug("Waiting for rewarded video to fill");
    _isWaitingForRewardedVideo = true;
    StartedToWaitForRewardedVideo.Raise();
    // The timer remembers its wait's number. If wait 2 begins while timer 1 runs, timer 1 finds
    // _waitCount at 2 and does nothing, and only timer 2 can end the wait.
    const auto timeOut = [this, wait = ++_waitCount] {
        if (_isWaitingForRewardedVideo && wait == _waitCount)
            OnWaitTimedOut();
    };
    CoroutineController::DoAfterGivenTime(static_cast<float>(_rewardedVideoWaitTimeout), {this, timeOut});
    // Removing first keeps the handler subscribed once when a wait replaces another.
    AdRequestResult.Remove(this, &ZepAd::OnResultWhileWaiting);
    AdRequestResult.Add(this, &ZepAd::OnResultWhileWaiting);
}

void ZepAd::OnResultWhileWaiting(AdFormat format, AdNetworkResult result) {
    if (format != AdFormat::RewardedVideo)
        return;
    // The first rewarded result ends the listening, whatever it is. After one that is not a fill
    // the wait stays open, and the time-out finishes it.
    AdRequestResult.Remove(this, &ZepAd::OnResultWhileWaiting);
    if (result != AdNetworkResult::Fill)
        return;
    _log.Debug("Rewarded result is fill.");
    _isWaitingForRewardedVideo = false;
    StoppedToWaitForRewardedVideo.Raise();
    _log.Debug("Showing rewarded video");
    ShowRewardedVideo();
}

void ZepAd::OnWaitTimedOut() {
    _isWaitingForRewardedVideo = false;
    _log.Debug(fmt::format("Dismiss fail error: Rewarded Video Timeout with {} seconds", _rewardedVideoWaitTimeout));
    // This also reaches OnResultWhileWaiting if it is still subscribed. It then unsubscribes, so a
    // fill that comes after the time-out shows no video.
    AdRequestResult.Raise(AdFormat::RewardedVideo, AdNetworkResult::NoFill);
    FinishAsNotAvailable();
}

void ZepAd::FinishAsNotAvailable() {
    AnnounceWatchability();
    AdFinished.Raise(AdFormat::RewardedVideo, AdUserResult::NotAvailable);
}

} // namespace ZephyrAd
