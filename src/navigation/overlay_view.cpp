#include "navigation/overlay_view.hpp"

#include "navigation/nav.hpp"

namespace ZephyrNavigation {

void OverlayView::OpenOverlay(const std::shared_ptr<OverlayParams>& request) {
    _overlayParams = request;
    Open(request);
    if (!Object().IsActiveSelf())
        return; // It closed itself while opening.
    SetCloseButtonVisibility(false);
    if (request->AnimationEnabled)
        GrowIn();
    else
        ShowAtOnce();
}

void OverlayView::Close() {
    if (!_overlayParams || !Object().IsActiveSelf())
        return;
    SetCloseButtonVisibility(false);
    if (_overlayParams->AnimationEnabled)
        ShrinkOut();
    else
        HideAtOnce();
}

void OverlayView::CloseButtonClicked() {
    if (IsCloseButtonShown())
        Nav::Overlay()->Close();
}

} // namespace ZephyrNavigation
