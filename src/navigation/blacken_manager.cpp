/*
 * Moves a single dim object between the overlay root and the popup root as screens open and close.
 * The navigation events drive it: an overlay takes the dim first, a popup gets it when no overlay
 * is active, and it is switched off when neither is left. Objects that must stay visible are made
 * children of the dim, so they are drawn over it and travel with it.
 */
#include "navigation/blacken_manager.hpp"

#include "navigation/nav.hpp"

namespace ZephyrNavigation {

void BlackenManager::OnCreate() {
    for (auto& info : _nonBlockedObjects)
        info.OriginalParent = info.Object->Parent();
    // Remembered because a popup with a transparent background sets the alpha to zero, and
    // `PopupOnClosed` has to restore it.
    _initialAlphaValue = _backgroundObjectImage->Color().a;
    Nav::Overlay()->Opening.Add(this, &BlackenManager::OverlayOnOpening);
    Nav::Overlay()->Closed.Add(this, &BlackenManager::OverlayOnClosed);
    Nav::Popup()->Opening.Add(this, &BlackenManager::PopupOnOpening);
    Nav::Popup()->Closed.Add(this, &BlackenManager::PopupOnClosed);
    Nav::Popup()->AllPopupsClosed.Add(this, &BlackenManager::PopupOnAllPopupsClosed);
}

void BlackenManager::OverlayOnOpening(const std::string& type) {
    // The type is passed on because `Opening` is raised before the manager makes the new screen
    // active.
    HandleElementElevation({}, type);
    DimUnder(_overlayRoot);
}

void BlackenManager::OverlayOnClosed() {
    HandleElementElevation({}, {});
    if (Nav::Overlay()->ActiveView())
        return; // An earlier handler has opened the next one.
    if (Nav::Popup()->ActiveView())
        DimUnder(_popupRoot);
    else
        _backgroundObject->SetActive(false);
}

void BlackenManager::PopupOnOpening(const std::string& type) {
    if (Nav::Popup()->PopupsWithTransparentBackground().contains(type))
        SetAlpha(0);
    HandleElementElevation(type, {});
    // While an overlay is up the dim stays beneath it; `OverlayOnClosed` brings it down to the
    // popup later.
    if (!Nav::Overlay()->ActiveView())
        DimUnder(_popupRoot);
}

void BlackenManager::PopupOnClosed() {
    SetAlpha(_initialAlphaValue);
    HandleElementElevation({}, {});
}

void BlackenManager::PopupOnAllPopupsClosed() {
    // The dim is left on when a single popup closes and goes off only here, after the last one.
    if (!Nav::Overlay()->ActiveView())
        _backgroundObject->SetActive(false);
}

void BlackenManager::HandleElementElevation(std::string popup, std::string overlay) {
    if (overlay.empty() && Nav::Overlay()->ActiveView())
        overlay = Nav::Overlay()->ActiveParams()->ContentType;
    if (popup.empty() && Nav::Popup()->ActiveView())
        popup = Nav::Popup()->ActiveParams()->ContentType;
    for (const auto& info : _nonBlockedObjects) {
        if (!info.Object)
            continue;
        // An overlay outranks a popup: with both active, only the overlay's type decides what is
        // lifted.
        if (info.ContentTypes.contains(overlay.empty() ? popup : overlay))
            return info.Object->SetParent(_backgroundObject);
        info.Object->SetParent(info.OriginalParent);
        info.Object->SetSiblingIndex(0);
    }
}

void BlackenManager::DimUnder(Ref<SceneObject> root) {
    _backgroundObject->SetActive(true);
    _backgroundObject->SetParent(root);
    // First among its siblings, so the screens under the same root are drawn over it.
    _backgroundObject->SetSiblingIndex(0);
}

void BlackenManager::SetAlpha(float alpha) {
    _backgroundObjectImage->SetColor(_backgroundObjectImage->Color().WithAlpha(alpha));
}

} // namespace ZephyrNavigation
