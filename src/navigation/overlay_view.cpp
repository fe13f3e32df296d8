/*
 * Opens and closes an overlay with or without animation, as its stored request asks, while its
 * close button goes through the manager.
 */
#include "navigation/overlay_view.hpp"

#include "navigation/nav.hpp"

namespace ZephyrNavigation {

void OverlayView::OpenOverlay(const std::shared_ptr<OverlayParams>& request) {
    _overlayParams = request;
    BeginOpening();
    Open(request);
    // `Open` can be overridden and may close the screen itself. Growing in would then undo that
    // close.
    if (IsLeaving())
        return;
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
