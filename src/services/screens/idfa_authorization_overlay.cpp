/*
 * Runs the consent pre-prompt from opening to decision. `Open` counts the showing, adds the
 * listeners and starts the glow; it hides a visible banner, or else watches for one to turn up.
 * "Allow" passes to the authorization request and leaves the overlay open until the status
 * changes, while "Later" closes it and runs the controller's callback. `Close` undoes the set-up
 * and brings the banner back if hiding had begun.
 */
#include "services/screens/idfa_authorization_overlay.hpp"

#include "core/coroutine_controller.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/tween/tween.hpp"
#include "services/ads/zep_ad_controller.hpp"
#include "services/analytics/zep_analytics_controller.hpp"
#include "services/attribution/zep_gm_apps_flyer_controller.hpp"
#include "services/gm/zep_gm.hpp"
#include "services/gm/zep_gm_idfa_controller.hpp"

#include <fmt/format.h>

using namespace Engine;
using namespace ZephyrAd;
using namespace ZephyrGM;
using ZephyrCoroutine::CoroutineController;
using ZephyrLog::TrueOrFalse;

namespace Game::ZephyrTemplates::UI {
namespace {

constexpr const char* TotalShowCountKey = "attOverlayTotalShowCountKey";
constexpr const char* DecisionEvent = "ATTCustomOverlay";
constexpr float GlowSeconds = 0.6f;
constexpr float HideBannerGameSeconds = 0.1f;

const ZephyrLog::ZepLog Log{"IDFAAuthorizationOverlay", ZephyrLog::DebugLevels::Debug};

// Sends the same facts to analytics and to attribution, which gets its numbers as text. The test,
// the group and the count are read at this moment, not when the button was pressed.
void SendDecision(const std::string& decision, const std::string& atStart, const std::string& isInitial) {
    const int testId = ZepGm::Config()->AbTestId;
    const int group = ZepGm::Config()->AbTestGroup;
    const int count = Preferences::GetInt(TotalShowCountKey);
    const std::string line = fmt::format(
        "{} event Reported!\nAbTestId: {}\nAbTestGroup: {}\nResult: {}\nAtStart: {}\nIsInitial: {}\nShowCount: {}",
        DecisionEvent, testId, group, decision, atStart, isInitial, count);
    Log.Debug(line);
    ZephyrAnalytics::ZepAnalyticsController::Report(DecisionEvent, std::nullopt,
                                                    {{"AbTestId", testId},
                                                     {"AbTestGroup", group},
                                                     {"Result", decision},
                                                     {"AtStart", atStart},
                                                     {"IsInitial", isInitial},
                                                     {"Count", count}});
    Log.Debug("AppsFlyer - " + line);
    ZephyrGMAppsFlyer::ZepGMAppsFlyerController::Report(DecisionEvent, {{"AbTestId", std::to_string(testId)},
                                                                        {"AbTestGroup", std::to_string(group)},
                                                                        {"Result", decision},
                                                                        {"AtStart", atStart},
                                                                        {"IsInitial", isInitial},
                                                                        {"Count", std::to_string(count)}});
}

} // namespace

void IDFAAuthorizationOverlay::OnCreate() {
    // Taken before any fade has changed the alpha; `StopGlow` goes back to this colour.
    _initialGlowColor = _glowImage->Color();
}

void IDFAAuthorizationOverlay::Open(const std::shared_ptr<ZephyrNavigation::OverlayParams>& request) {
    const auto* facts = dynamic_cast<const IDFAAuthorizationOverlayParams*>(request.get());
    _openedAtStart = facts && facts->OpenedAtStart;
    _isInitial = facts && facts->IsInitial;
    // The sum is made in 64 bits, because adding 1 to the largest `int` would overflow.
    Preferences::SetInt(TotalShowCountKey, std::int64_t{Preferences::GetInt(TotalShowCountKey)} + 1);

    StopListening(); // It may be open already.
    ZepGmIDFAController::AuthorizationStatusChanged.Add(this, &IDFAAuthorizationOverlay::Close);
    // The flag comes first for an overlay opened again while open: the banner may be hidden by
    // then, yet it still has to stay hidden and come back on closing.
    if (_lastBannerVisibility || ZepAdController::Instance()->IsBannerVisible()) {
        BeginHidingBanner();
    } else {
        // With no banner in sight, either of these two events may bring one, and the first that
        // does starts the hiding.
        ZepAdController::BannerVisibilityStateChanged.Add(this,
                                                          &IDFAAuthorizationOverlay::OnBannerVisibilityStateChanged);
        ZepAdController::AdRequestResult.Add(this, &IDFAAuthorizationOverlay::OnAdRequestResult);
    }

    OverlayView::Open(request);
    _laterButton->Clicked.Add(this, &IDFAAuthorizationOverlay::OnLaterClicked);
    _allowButton->Clicked.Add(this, &IDFAAuthorizationOverlay::OnAllowClicked);
    SetButtonsInteractable(true);
    _headerText->SetText(_headerString.Value());
    _descriptionText->SetText(_descriptionString.Value());
    // Ends a fade left from an earlier opening and restores full alpha, so the new one starts from
    // there.
    StopGlow();
    _glowTween = Tween::Fade(_glowImage, 0, GlowSeconds).Loops(Tween::Forever, Loop::BackAndForth);
}

void IDFAAuthorizationOverlay::Close() {
    StopListening();
    // The loop must end before the banner is shown again below, or its next round would hide it
    // once more.
    if (CoroutineController::IsCoroutineRunning(KeepBannerHidden()))
        CoroutineController::StopCoroutine(KeepBannerHidden());
    OverlayView::Close();
    StopGlow();
    // The exchange clears the flag, so a second `Close` does not show the banner again.
    if (std::exchange(_lastBannerVisibility, false))
        ZepAdController::Instance()->ToggleBannerVisibility(true);
}

void IDFAAuthorizationOverlay::OnAllowClicked() {
    StopGlow();
    // Blocks a second press, which would report twice. The overlay stays open here;
    // `AuthorizationStatusChanged` closes it.
    SetButtonsInteractable(false);
    ReportDecision("Allow");
    ZepGmIDFAController::RequestAuthorization(_openedAtStart, _isInitial);
}

void IDFAAuthorizationOverlay::OnLaterClicked() {
    SetButtonsInteractable(false);
    ReportDecision("Later");
    // Closing comes before the callback, so whatever the callback starts finds the listeners gone
    // and the banner loop stopped.
    Close();
    ZepGmIDFAController::ExecuteCallback();
}

void IDFAAuthorizationOverlay::SetButtonsInteractable(bool isInteractable) {
    _laterButton->SetInteractable(isInteractable);
    _allowButton->SetInteractable(isInteractable);
}

void IDFAAuthorizationOverlay::ReportDecision(const char* decision) const {
    // The flags are copied, because the action may run after another `Open` has replaced them.
    // `decision` is kept as a bare pointer, so it must outlive the wait, as a string literal does.
    ZepGm::DoAfterInitialized({this, [decision, atStart = _openedAtStart, isInitial = _isInitial] {
                                   SendDecision(decision, TrueOrFalse(atStart), TrueOrFalse(isInitial));
                               }});
}

// Removes by owner, so it does not matter which of the listeners `Open` had added.
void IDFAAuthorizationOverlay::StopListening() {
    ZepGmIDFAController::AuthorizationStatusChanged.RemoveAll(this);
    ZepAdController::BannerVisibilityStateChanged.RemoveAll(this);
    ZepAdController::AdRequestResult.RemoveAll(this);
    _laterButton->Clicked.RemoveAll(this);
    _allowButton->Clicked.RemoveAll(this);
}

void IDFAAuthorizationOverlay::StopGlow() {
    _glowTween.Kill();
    // A fade can be cut off at any alpha, so the colour is put back in full.
    _glowImage->SetColor(_initialGlowColor.WithAlpha(1));
}

void IDFAAuthorizationOverlay::OnBannerVisibilityStateChanged(bool isVisible) {
    Log.Debug(fmt::format("****** OnBannerVisibilityStateChanged: {}", TrueOrFalse(isVisible)));
    if (isVisible)
        BeginHidingBanner();
}

void IDFAAuthorizationOverlay::OnAdRequestResult(AdFormat format, AdNetworkResult result) {
    if (format == AdFormat::Banner && result == AdNetworkResult::Fill)
        BeginHidingBanner();
}

void IDFAAuthorizationOverlay::BeginHidingBanner() {
    // One sign of a banner is enough: from here on the loop keeps it hidden without these events.
    ZepAdController::BannerVisibilityStateChanged.RemoveAll(this);
    ZepAdController::AdRequestResult.RemoveAll(this);
    // Also set when a banner has only been filled and not yet shown, so closing then asks for it
    // to be shown.
    _lastBannerVisibility = true;
    // Overriding keeps it to one loop when the overlay is opened again.
    CoroutineController::StartCoroutine(this, KeepBannerHidden(), {.overrideIfExists = true});
}

/// Again and again, because every level that starts shows the banner.
Routine IDFAAuthorizationOverlay::KeepBannerHidden() {
    // The loop has no end of its own; `Close` stops it. The wait comes first, so the first hiding
    // follows 0.1 game seconds after the start.
    while (true) {
        co_await GameSeconds(HideBannerGameSeconds);
        ZepAdController::Instance()->ToggleBannerVisibility(false);
    }
}

} // namespace Game::ZephyrTemplates::UI
