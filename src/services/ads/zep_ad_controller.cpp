/*
 * Passes the ad wrapper's events on to the controller's own static events, and decides when an
 * interstitial may start and when the banner and interstitials are off. OnAwake subscribes to the
 * wrapper; OnStart then sets the first cool-down and either resumes a saved ads-off period or
 * switches the ads on. Two dates carry the policy: _nextInterstitialDate holds back
 * StartInterstitial, and _adsDisabledUntilDate, which is also saved in Preferences, holds back the
 * banner and interstitials. OnAdFinished closes the loop by setting a new interstitial date after
 * each watched interstitial.
 */
#include "services/ads/zep_ad_controller.hpp"

#include "core/coroutine_controller.hpp"
#include "core/internet_connection_controller.hpp"
#include "engine/platform/preferences.hpp"

#include <limits>

#include <fmt/format.h>

using namespace Engine;
using ZephyrLog::TrueOrFalse;
using ZephyrUtils::Date;

namespace ZephyrAd {
namespace {

// These names are stored on the player's device, so renaming one loses the value saved under the
// old name.
constexpr const char* FirstTimeKey = "gmAdIsFirstTime";
constexpr const char* AdsActiveKey = "gmIsAdsActive";
constexpr const char* ShownInterstitialCountKey = "gmShownInterstitialCount";
constexpr const char* AdsDisabledUntilKey = "gmAdsDisabledUntil";

constexpr int DefaultCooldownSeconds = 30;
constexpr int DefaultFirstSessionCooldownSeconds = 120;

// The lambda keeps a reference to the target event, so the target must outlive the subscription;
// the targets passed here are static members.
template <class... Args>
void Relay(Owner owner, Event<Args...>& from, const Event<Args...>& to) {
    from.Add(owner, [&to](Args... args) { to.Raise(args...); });
}

} // namespace

void ZepAdController::OnAwake() {
    const Ref<ZepAd> wrapper = Wrapper();
    if (!wrapper)
        return;
    Relay(this, wrapper->AdRequestResult, AdRequestResult);
    Relay(this, wrapper->AdStarted, AdStarted);
    // This event takes a detour through OnAdFinished, so that the cool-down and the count are up
    // to date before the game's listeners hear of the ad.
    wrapper->AdFinished.Add(this, &ZepAdController::OnAdFinished);
    Relay(this, wrapper->RewardedVideoFinished, RewardedVideoFinished);
    Relay(this, wrapper->BannerVisibilityStateChanged, BannerVisibilityStateChanged);
    Relay(this, wrapper->RewardedVideoWatchableStateChanged, RewardedVideoWatchableStateChanged);
    Relay(this, wrapper->InterstitialStartAttempted, InterstitialStartAttempted);
    Relay(this, wrapper->StartedToWaitForRewardedVideo, StartedToWaitForRewardedVideo);
    Relay(this, wrapper->StoppedToWaitForRewardedVideo, StoppedToWaitForRewardedVideo);
}

void ZepAdController::OnStart() {
    _log.Debug("ZepAdController Start");
    // The presence of the key is what counts, not its value. It is written at once, so the next
    // run is no longer a first session.
    _isFirstSession = !Preferences::HasKey(FirstTimeKey);
    if (_isFirstSession)
        Preferences::SetInt(FirstTimeKey, 0);
    // Both variables must exist before BeginFirstCooldown, because FirstCooldown dereferences one
    // of the two optionals.
    _interstitialCooldown.emplace("interstitialCooldown", DefaultCooldownSeconds);
    _interstitialCooldownForFirstSession.emplace("postponeInterstitialsOnFirstSession",
                                                 DefaultFirstSessionCooldownSeconds);
    BeginFirstCooldown();

    // Text that does not parse as a date leaves the member at its initial value.
    _adsDisabledUntilDate = Date::Parse(Preferences::GetText(AdsDisabledUntilKey)).value_or(_adsDisabledUntilDate);
    if (RemainingAdsOffSeconds() > 0)
        BeginAdsOffPeriod();
    else
        InitializeAds();
}

// The wrapper's flags say which formats are on, in the order banner, interstitial, rewarded. This
// class's own ToggleAds has the opposite sense: its flags say what to remove.
void ZepAdController::InitializeAds() {
    Wrapper()->ToggleAds(IsForcedAdsActive(), IsForcedAdsActive(), true);
}

// The choice matters for the first wait of a run only; OnAdFinished reads the regular cool-down in
// every session.
ZephyrGM::RemoteSettings::RemoteInt& ZepAdController::FirstCooldown() {
    return *(_isFirstSession ? _interstitialCooldownForFirstSession : _interstitialCooldown);
}

void ZepAdController::BeginFirstCooldown() {
    _initialInterstitialCooldown = FirstCooldown().Value();
    if (!FirstCooldown().IsUpdated()) {
        _log.Debug(fmt::format("{} not updated yet. Wait for update",
                               _isFirstSession ? "InterstitialCooldownForFirstSession" : "InterstitialCooldown"));
        // The countdown does not wait for the remote value: it starts with the value at hand, and
        // the update shifts the date later.
        FirstCooldown().ValueUpdated.Once(this, &ZepAdController::OnFirstCooldownUpdated);
    }
    _currentInterstitialCooldown = _initialInterstitialCooldown;
    _nextInterstitialDate = Date::UtcNow() + std::chrono::seconds{_currentInterstitialCooldown};
    _log.Debug(fmt::format("InterstitialInitialCooldown: {}, NextInterstitalDate: {}", _initialInterstitialCooldown,
                           _nextInterstitialDate.ToString()));
}

/// Moves the next interstitial to where the remote value would have put it, had it been known at the start.
void ZepAdController::OnFirstCooldownUpdated() {
    // With 120 at the start and a remote value of 90, the difference is -30: a current cool-down
    // of 120 becomes 90 and the date moves 30 seconds earlier. The subtraction is done in 64 bits,
    // so two extreme int values cannot overflow it.
    const std::int64_t difference = std::int64_t{FirstCooldown().Value()} - _initialInterstitialCooldown;
    _currentInterstitialCooldown = static_cast<int>(_currentInterstitialCooldown + difference);
    _nextInterstitialDate = _nextInterstitialDate + std::chrono::seconds{difference};
    _log.Debug(fmt::format("Cooldown Dif: {}, NextInterstitalDate: {}", difference, _nextInterstitialDate.ToString()));
}

void ZepAdController::StartBanner() {
    _log.Debug("Starting Banner");
    Wrapper()->StartBannerAd();
}

std::string ZepAdController::StartInterstitial() {
    // The qualified call runs this class's own version, even if a derived class overrides
    // ForcedStartInterstitial.
    if (!IsInterstitialInCooldown())
        return ZepAdController::ForcedStartInterstitial();
    _log.Warning(fmt::format("Interstitial can't be watched now. Wait {} seconds.", RemainingInterstitialCooldown()));
    InterstitialCantBeWatched.Raise();
    return _lastStartInterstitialResult = StartInterstitialResult::OnCooldown;
}

std::string ZepAdController::ForcedStartInterstitial() {
    // True means that the show is scheduled, not that the ad is on the screen. The cool-down
    // therefore does not restart here but in OnAdFinished, once the ad has been watched.
    if (!Wrapper()->TryStartInterstitialAd())
        return _lastStartInterstitialResult = StartInterstitialResult::AdFailed;
    _log.Info("Interstitial can be watched now: " + _nextInterstitialDate.ToString());
    return _lastStartInterstitialResult = StartInterstitialResult::AdStarted;
}

void ZepAdController::StartRewarded(const std::string& reason) {
    _log.Info("Starting rewarded video with reason: " + reason);
    Wrapper()->StartRewardedVideo(reason);
}

void ZepAdController::ToggleBannerVisibility(bool toggle) {
    if (!Wrapper())
        return;
    _log.Warning(fmt::format("Toggle Banner: {}", TrueOrFalse(toggle)));
    // Offline, a request to show turns into false. That also clears the wrapper's
    // _showBannerOnLoad, so the wish to show is not remembered for when the connection returns.
    Wrapper()->ToggleBannerVisibility(toggle && ZephyrUtils::InternetConnectionController::HasConnection());
}

void ZepAdController::OnAdFinished(AdFormat format, AdUserResult result) {
    // An interstitial that ends in another way leaves the date alone, so the next attempt needs no
    // new wait.
    if (format == AdFormat::Interstitial && result == AdUserResult::Watched) {
        _currentInterstitialCooldown = _interstitialCooldown->Value();
        _interstitialLastShownAt = Date::UtcNow();
        _nextInterstitialDate = _interstitialLastShownAt + std::chrono::seconds{_currentInterstitialCooldown};
        // Adding one to the largest int would overflow, so the count stops there.
        if (const int shown = ShownInterstitialCount(); shown < std::numeric_limits<int>::max())
            SetShownInterstitialCount(shown + 1);
        else
            _log.Warning(fmt::format("{} stays at its largest, {}", ShownInterstitialCountKey, shown));
        _log.Info("Next time interstitial will be watched: " + _nextInterstitialDate.ToString());
    }
    AdFinished.Raise(format, result);
}

// With the next date 20 seconds ahead this gives 20; 10 seconds after it, -10.
double ZepAdController::RemainingInterstitialCooldown() const {
    return _nextInterstitialDate.SecondsSince(Date::UtcNow());
}

int ZepAdController::ShownInterstitialCount() {
    return Preferences::GetInt(ShownInterstitialCountKey);
}

void ZepAdController::SetShownInterstitialCount(int count) {
    Preferences::SetInt(ShownInterstitialCountKey, count);
}

bool ZepAdController::IsForcedAdsActive() const {
    // A missing key counts as 1, so ads are on by default. Both conditions must hold: a stored 1
    // with 90 seconds of the ads-off period left still gives false.
    return Preferences::GetInt(AdsActiveKey, 1) == 1 && RemainingAdsOffSeconds() <= 0;
}

void ZepAdController::SetForcedAdsActive(bool isActive) {
    // The flags are inverted because ToggleAds names what to remove: false becomes (true, true,
    // false), which spares rewarded videos.
    ToggleAds(!isActive, !isActive, false);
    Preferences::SetInt(AdsActiveKey, isActive ? 1 : 0);
}

void ZepAdController::ToggleAds(bool shouldRemoveBanner, bool shouldRemoveInterstitial, bool shouldRemoveRewarded) {
    Wrapper()->RemoveAds(shouldRemoveBanner, shouldRemoveInterstitial, shouldRemoveRewarded);
}

void ZepAdController::DisableForcedAdsFor(int minutes) {
    if (minutes <= 0)
        return;
    // A running period grows from its end and a lapsed one restarts from now: 30 minutes added
    // with 10 left end 40 minutes from now, but 30 from now if the old period is over.
    _adsDisabledUntilDate = std::max(_adsDisabledUntilDate, Date::UtcNow()) + std::chrono::minutes{minutes};
    Preferences::SetText(AdsDisabledUntilKey, _adsDisabledUntilDate.ToString());
    _log.Debug("Disable adds until: " + _adsDisabledUntilDate.ToString());
    ToggleBannerVisibility(false);
    BeginAdsOffPeriod();
}

double ZepAdController::RemainingAdsOffSeconds() const {
    return _adsDisabledUntilDate.SecondsSince(Date::UtcNow());
}

void ZepAdController::BeginAdsOffPeriod() {
    _log.Debug(fmt::format("Enable After:{}", RemainingAdsOffSeconds()));
    // On a start within a saved period this takes the place of InitializeAds, which then waits for
    // EndAdsOffPeriod.
    Wrapper()->ToggleAds(false, false, true);
    // An extended period has one end, so the timer of the shorter one goes.
    ZephyrCoroutine::CoroutineController::StartCoroutine(this, EndAdsOffPeriod(), {.overrideIfExists = true});
}

Routine ZepAdController::EndAdsOffPeriod() {
    // The date decides: a timer that ran out a moment before it would leave the ads off for the rest of the run.
    while (RemainingAdsOffSeconds() > 0)
        co_await RealSeconds(static_cast<float>(RemainingAdsOffSeconds()));
    // The period is over by now, so the stored switch alone decides. If it is 0, the banner and
    // interstitials stay off, and the finished event is raised all the same.
    _log.Debug(fmt::format("Try to enable ads. IsAdsActive: {}", TrueOrFalse(IsForcedAdsActive())));
    ZepAdController::InitializeAds();
    DisableForcedAdTimerFinished.Raise();
}

// The wrapper goes in before the controller, whose OnAwake looks it up on the same object and
// relays nothing if it is absent.
SceneObject& AddAds(SceneObject& parent, ZepAdValues values) {
    SceneObject& object = parent.AddChild("Ads");
    object.Add<ZepAd>(std::move(values));
    return object.Add<ZepAdController>().Object();
}

} // namespace ZephyrAd
