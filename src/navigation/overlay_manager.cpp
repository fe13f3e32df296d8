/*
 * Opens and closes overlays, where a request object may cover an active overlay but a bare type
 * name may not. The manager initializes the view and hands it the request, and the view does the
 * showing and hiding.
 */
#include "navigation/overlay_manager.hpp"

namespace ZephyrNavigation {

Ref<OverlayView> OverlayManager::Open(const std::string& type) {
    if (!ActiveView())
        return Open(OverlayParams{type, false, true, true});
    _log.Error("Can NOT open " + type + " overlay because " + ActiveParams()->ContentType + " is ALREADY active!");
    return {};
}

Ref<OverlayView> OverlayManager::Open(const std::shared_ptr<OverlayParams>& request) {
    if (request)
        _log.Debug("Opening Overlay: " + request->ContentType);
    // An overlay that is still shrinking is hidden now, so that its animation cannot end after the
    // next one has taken over. One that is not closing is left as it is.
    if (const auto leaving = ActiveOverlayView())
        leaving->FinishClosing();
    const auto overlay = Initialize(request).As<OverlayView>();
    if (overlay)
        overlay->OpenOverlay(request);
    return overlay;
}

void OverlayManager::Close() {
    ContentManagerBase::Close();
    if (ActiveView()) {
        _log.Debug("Closing Overlay: " + ActiveParams()->ContentType);
        ActiveView()->Close();
    }
}

void OverlayManager::CloseButtonClicked() {
    if (!ActiveView())
        return _log.Error("ActiveOverlayView is NULL!");
    ActiveOverlayView()->CloseButtonClicked();
}

void OverlayManager::ContentClosed(bool isSuccess) {
    // Read before the base class handles the close, since the active view may be a different one
    // afterwards.
    PreviousOverlayView = ActiveOverlayView();
    if (ActiveView())
        _log.Debug("Overlay Closed: " + ActiveParams()->ContentType);
    ContentManagerBase::ContentClosed(isSuccess);
}

} // namespace ZephyrNavigation
