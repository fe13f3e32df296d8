/*
 * Opens, restores and closes a popup, leaving the animations to overridable methods. Opening and
 * restoring differ only in the content call made before `Appear`.
 */
#include "navigation/popup_view.hpp"

#include "navigation/nav.hpp"

namespace ZephyrNavigation {

bool PopupView::OpenPopup(const std::shared_ptr<PopupParams>& request) {
    BeginOpening();
    Open(request);
    Appear();
    return true;
}

bool PopupView::RestorePopup(const std::any& arguments) {
    BeginOpening();
    Restore(arguments);
    Appear();
    return true;
}

void PopupView::Appear() {
    // The content call may have closed the popup already, and animating it in would undo that.
    if (IsLeaving())
        return;
    SetCloseButtonVisibility(false);
    OpeningAnimation();
}

void PopupView::Close() {
    SetCloseButtonVisibility(false);
    ClosingAnimation();
}

void PopupView::ClosePopupNow() {
    SetCloseButtonVisibility(false);
    // Also cuts short an animation that is still running.
    HideAtOnce();
}

void PopupView::CloseButtonClicked() {
    if (IsCloseButtonShown())
        Nav::Popup()->Close();
}

} // namespace ZephyrNavigation
