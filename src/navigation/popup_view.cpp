#include "navigation/popup_view.hpp"

#include "navigation/nav.hpp"

namespace ZephyrNavigation {

bool PopupView::OpenPopup(const std::shared_ptr<PopupParams>& request) {
    Open(request);
    SetCloseButtonVisibility(false);
    OpeningAnimation();
    return true;
}

bool PopupView::RestorePopup(const std::any& arguments) {
    Restore(arguments);
    SetCloseButtonVisibility(false);
    OpeningAnimation();
    return true;
}

void PopupView::Close() {
    SetCloseButtonVisibility(false);
    ClosingAnimation();
}

void PopupView::ClosePopupNow() {
    SetCloseButtonVisibility(false);
    HideAtOnce();
}

void PopupView::CloseButtonClicked() {
    if (IsCloseButtonShown())
        Nav::Popup()->Close();
}

} // namespace ZephyrNavigation
