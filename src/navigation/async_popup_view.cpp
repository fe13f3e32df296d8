/*
 * Puts a loading phase in front of the ordinary popup opening. `OpenPopup` starts a content
 * routine and, if there is a deadline, a timer beside it. When the content finishes first, the
 * timer is stopped, the loading overlay is closed, and only then does the base class open the
 * popup; when the timer finishes first, the popup is closed. Whatever ends the loading early goes
 * through `StopLoading`.
 */
#include "navigation/async_popup_view.hpp"

#include "core/coroutine_controller.hpp"
#include "engine/time/time.hpp"
#include "navigation/nav.hpp"

namespace ZephyrNavigation {

using ZephyrCoroutine::CoroutineController;

namespace {

constexpr float DeadlinePollSeconds = 0.1f;
// Suffixes for `KeyOf`, which puts the view's serial number before them so that one popup cannot
// stop another's routines.
constexpr const char* TimerRoutine = ".WaitTimer";
constexpr const char* ContentRoutine = ".InitializeContent";

} // namespace

bool AsyncPopupView::OpenPopup(const std::shared_ptr<PopupParams>& request) {
    // The same view may still be loading an earlier request, whose routines and overlay must go
    // before `_popupParams` is replaced.
    StopLoading();
    _popupOpened = false;
    const auto given = std::dynamic_pointer_cast<AsyncPopupParams>(request);
    _popupParams = given ? given : std::make_shared<AsyncPopupParams>(*request, AsyncPopupParams::NoDeadline);
    Initialize(_popupParams);
    if (!CheckRequiredConditions(given.get())) {
        Close();
        return false;
    }
    _isLoading = true;
    if (_popupParams->ShowLoadingOverlay)
        Nav::Overlay()->Open(OverlayParams{_popupParams->LoadingOverlayContentType, false, false, false});
    if (const int seconds = _popupParams->WaitTimeInSeconds; seconds != AsyncPopupParams::NoDeadline)
        CoroutineController::StartCoroutine(this, WaitTimer(Time::UtcNow() + std::chrono::seconds{seconds}),
                                            {.key = KeyOf(TimerRoutine)});
    CoroutineController::StartCoroutine(
        this, InitializeContent(),
        {.key = KeyOf(ContentRoutine), .onFinished = {this, &AsyncPopupView::OnContentFinished}});
    // True means that loading has begun, not that the popup is on screen.
    return true;
}

Routine AsyncPopupView::InitializeContent() {
    co_await NextFrame();
}

Routine AsyncPopupView::WaitTimer(std::chrono::system_clock::time_point toBeClosedAt) {
    // The deadline is a point in time, not a count of polls. With a wait of 10 seconds the popup
    // closes at the first poll past that point, so about 0.1 seconds late at worst if polls run on
    // time.
    while (Time::UtcNow() <= toBeClosedAt)
        co_await RealSeconds(DeadlinePollSeconds);
    _log.Info("Waiting timer has finished. Closing popup!");
    ClosePopup();
}

void AsyncPopupView::OnContentFinished(bool isStopped) {
    // A stopped routine was cancelled, and whoever cancelled it does the cleaning up.
    if (isStopped)
        return;
    Stop(TimerRoutine);
    _isLoading = false;
    const std::string type = _popupParams->LoadingOverlayContentType;
    if (_popupParams->ShowLoadingOverlay && Nav::Overlay()->CompareActiveContentType(type)) {
        // Listens before closing, so the event cannot be missed. Without an active overlay of this
        // type there is no event to wait for, and the else branch carries on directly.
        Nav::Overlay()->Closed.Add(this, &AsyncPopupView::OnLoadingPopupClosed);
        CloseLoadingOverlay();
    } else {
        CloseLoadingOverlay();
        OnLoadingPopupClosed(type);
    }
}

void AsyncPopupView::OnLoadingPopupClosed(const std::string& type) {
    // The event reports every overlay that closes; the listener stays until its own one does.
    if (type != _popupParams->LoadingOverlayContentType)
        return;
    Nav::Overlay()->Closed.Remove(this, &AsyncPopupView::OnLoadingPopupClosed);
    PopupView::OpenPopup(_popupParams);
}

/// Leaves alone any other overlay that has come up meanwhile.
void AsyncPopupView::CloseLoadingOverlay() const {
    const std::string& type = _popupParams->LoadingOverlayContentType;
    if (!_popupParams->ShowLoadingOverlay || !Nav::Overlay()->Definitions().contains(type))
        return;
    // An overlay covered by another is closed through its view, since closing through the manager
    // would act on the active one.
    if (Nav::Overlay()->CompareActiveContentType(type))
        Nav::Overlay()->Close();
    else
        Nav::Overlay()->GetOverlayView(type)->CloseOverlay();
}

void AsyncPopupView::Stop(const char* routine) const {
    if (CoroutineController::IsCoroutineRunning(KeyOf(routine)))
        CoroutineController::StopCoroutine(KeyOf(routine));
}

void AsyncPopupView::StopLoading() {
    // Removed even when `_isLoading` is already false: between the end of the content and the
    // closing of the overlay, this listener alone would still open the popup.
    Nav::Overlay()->Closed.Remove(this, &AsyncPopupView::OnLoadingPopupClosed);
    if (!std::exchange(_isLoading, false))
        return;
    Stop(ContentRoutine);
    Stop(TimerRoutine);
    CloseLoadingOverlay();
}

void AsyncPopupView::ClosePopup() {
    StopLoading();
    Close();
}

void AsyncPopupView::ClosePopupNow() {
    StopLoading();
    PopupView::ClosePopupNow();
}

void AsyncPopupView::OnOpened() {
    PopupView::OnOpened();
    _popupOpened = true;
}

void AsyncPopupView::CloseButtonClicked() {
    // Clicks count only once the popup has fully opened; each new `OpenPopup` clears the flag.
    if (_popupOpened)
        PopupView::CloseButtonClicked();
}

} // namespace ZephyrNavigation
