/*
 * Runs one rewarded-video attempt at a time and reports whether the video was watched. A press
 * goes through Offer or StartRewarded to BeginAttempt, which subscribes to the ad events before
 * asking for a video. Start, pause, request and finish events, or a timeout, then act on the
 * shared attempt until EndAttempt is called. That drops the attempt, and with it its subscriptions
 * and timer, before it raises AdResulted and tells the offer's listener.
 */
#include "game/ui/rewarded_button_behaviour.hpp"

#include "core/internet_connection_controller.hpp"
#include "game/ui/kilo_formatter.hpp"
#include "navigation/nav.hpp"
#include "services/gm/zep_gm_controller_base.hpp"

namespace Game::Scripts::Utils {

using namespace ZephyrAd;
using ZephyrUtils::Models::AdFormat;

void RewardedButtonBehaviour::OnCreate() {
    if (!_rewardedButton)
        _rewardedButton = Object().Get<Button>();
    _rewardText = Object().GetInChildren<Label>();
}

void RewardedButtonBehaviour::UpdateRewardAmount(int reward) {
    _rewardText->SetText("+" + KiloFormatter::KiloFormat(reward));
    _reward = reward;
}

bool RewardedButtonBehaviour::CheckConnection() {
    Log::Info("CheckConnection");
    const bool hasConnection = ZephyrUtils::InternetConnectionController::HasConnection();
    if (!hasConnection)
        Nav::Overlay()->Open(CommonContentTypes::NoInternetOverlay);
    return hasConnection;
}

bool RewardedButtonBehaviour::Offer(Callback<bool> onResult) {
    if (!CheckConnection())
        return false;
    // Set before the attempt begins, because the result can come within that call. If an attempt
    // is already running, the new listener replaces the earlier one and gets its result.
    _offerListener = std::move(onResult);
    BeginAttempt(_reason);
    return true;
}

void RewardedButtonBehaviour::Withdraw() {
    _offerListener = {};
}

void RewardedButtonBehaviour::StartRewarded(Callback<bool> connectionCheckCallback, const std::string& reason) {
    const bool isConnected = CheckConnection();
    connectionCheckCallback(isConnected);
    if (isConnected)
        BeginAttempt(reason.empty() ? _reason : reason);
}

void RewardedButtonBehaviour::StartRewarded() {
    BeginAttempt(_reason);
}

void RewardedButtonBehaviour::BeginAttempt(const std::string& reason) {
    // A press during an attempt joins it.
    if (_attempt)
        return;
    _log.Debug("Start Rewarded");
    const Attempt& attempt = _attempt.emplace();
    // Subscribed before StartRewarded, so that an answer given during that call is heard.
    ZepAdController::AdFinished.Add(attempt,
                                    [this](AdFormat format, AdUserResult result) { OnAdFinished(format, result); });
    ZepAdController::AdRequestResult.Add(
        attempt, [this](AdFormat format, AdNetworkResult result) { OnAdRequestResult(format, result); });
    if (ZepAdController::Instance()->IsRewardedVideoReady())
        WatchForStart();
    const bool willBeAnswered = ZepAdController::Instance()->IsRewardedVideoWatchable();
    // Turns empty if the attempt ends inside StartRewarded, which keeps the fallback below from
    // reporting a second result.
    const Ref<const Attempt> thisAttempt = attempt;
    ZepAdController::Instance()->StartRewarded(reason);
    // While videos are switched off, or their SDK has not started, the facade says nothing at all.
    if (thisAttempt && !willBeAnswered)
        OnAdFinished(AdFormat::RewardedVideo, AdUserResult::NotAvailable);
}

void RewardedButtonBehaviour::WatchForStart() {
    ToggleRewardedButton(false);
    _log.Debug("** Waiting for Ad to Start **");
    ZepAdController::AdStarted.Add(*_attempt, [this](AdFormat format) { OnAdStarted(format); });
    ZephyrGM::ZepGmControllerBase::PauseStateChanged.Add(*_attempt,
                                                         [this](bool paused) { OnApplicationPaused(paused); });
    // Owned by the attempt, like the subscriptions above, so the handlers run only while _attempt
    // holds a value.
    CoroutineController::DoAfterGivenTime(_rewardedStartTimeout, {*_attempt, [this] { OnStartTimedOut(); }});
}

void RewardedButtonBehaviour::OnStartTimedOut() {
    if (_attempt->hasAdStarted)
        return;
    _log.Debug("** Rewarded Ad Did not Started, Aborting **");
    OnAdFinished(AdFormat::RewardedVideo, AdUserResult::Aborted);
}

void RewardedButtonBehaviour::OnApplicationPaused(bool paused) {
    // Once a start is noted, the resume that follows must not clear the flag again.
    if (_attempt->hasAdStarted)
        return;
    Log::Info(fmt::format("**** Application Paused : {}", ZephyrLog::TrueOrFalse(paused)));
    // A full-screen video pauses the game.
    _attempt->hasAdStarted = paused;
}

void RewardedButtonBehaviour::OnAdStarted(AdFormat format) {
    if (format == AdFormat::RewardedVideo && !std::exchange(_attempt->hasAdStarted, true))
        _log.Debug("** On Ad Started = TRUE **");
}

void RewardedButtonBehaviour::OnAdRequestResult(AdFormat format, AdNetworkResult result) {
    if (format != AdFormat::RewardedVideo)
        return;
    _log.Debug(fmt::format("OnAdRequestResult: {}", NameOf(result)));
    // Only the first rewarded answer counts. A fill leaves the attempt waiting for OnAdFinished; a
    // failure before the start ends it as unwatched.
    ZepAdController::AdRequestResult.RemoveAll(*_attempt);
    // Once a video has started, this is about loading the next one.
    if (result == AdNetworkResult::Fill || _attempt->hasAdStarted)
        return;
    ToggleRewardedButton(true);
    EndAttempt(false);
}

void RewardedButtonBehaviour::OnAdFinished(AdFormat format, AdUserResult result) {
    if (format != AdFormat::RewardedVideo)
        return;
    _log.Debug(fmt::format("OnAdFinished:{}", NameOf(result)));
    const bool watched = result == AdUserResult::Watched;
    // After a watched video, a button that is not reusable stays off until OnEnable; any other
    // result turns it on again.
    ToggleRewardedButton(!watched || _isReusable);
    if (result == AdUserResult::NotAvailable)
        Nav::Overlay()->Open("AdsNotReadyOverlay");
    EndAttempt(watched);
}

void RewardedButtonBehaviour::EndAttempt(bool watched) {
    // With the attempt still set, a listener that starts another video would merely join this one.
    _attempt.reset();
    AdResulted.Raise(watched);
    // The listener is emptied before it is called, so an offer that it makes in turn is kept.
    std::exchange(_offerListener, {})(watched);
}

} // namespace Game::Scripts::Utils
