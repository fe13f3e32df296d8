#pragma once

#include "navigation/content_base.hpp"
#include <set>

namespace ZephyrNavigation {

/// An object that is lifted above the dim while one of these screens is shown.
struct NonBlockedObjectInfo {
    Ref<SceneObject> Object;
    std::set<std::string> ContentTypes;
    Ref<SceneObject> OriginalParent; ///< Recorded by the dimmer.
};

struct BlackenValues {
    Ref<SceneObject> _popupRoot;
    Ref<SceneObject> _overlayRoot;
    Ref<SceneObject> _backgroundObject;
    Ref<Image> _backgroundObjectImage;
    std::vector<NonBlockedObjectInfo> _nonBlockedObjects;
};

/// Keeps one dim background right behind the active overlay, or else behind the active popup.
class BlackenManager final : public Component, public Wired<BlackenValues> {
    void OnCreate() override;
    void OverlayOnOpening(const std::string& type);
    void OverlayOnClosed();
    void PopupOnOpening(const std::string& type);
    void PopupOnClosed();
    void PopupOnAllPopupsClosed();
    /// An empty type stands for the screen that is active.
    void HandleElementElevation(std::string popup, std::string overlay);
    void DimUnder(Ref<SceneObject> root);
    void SetAlpha(float alpha);

    float _initialAlphaValue = 0;
};

} // namespace ZephyrNavigation
