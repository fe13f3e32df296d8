#pragma once

#include "navigation/overlay_manager.hpp"
#include "navigation/panel_manager.hpp"
#include "navigation/popup_manager.hpp"

namespace ZephyrNavigation {

struct NavigationValues {
    Ref<ZephyrNavigation::PanelManager> PanelManager;
    Ref<ZephyrNavigation::PopupManager> PopupManager;
    Ref<ZephyrNavigation::OverlayManager> OverlayManager;
};

/// Holds the three managers on the object above them.
class KeshNavigation : public Component, public Wired<NavigationValues> {
public:
    using NavigationValues::OverlayManager;
    using NavigationValues::PanelManager;
    using NavigationValues::PopupManager;
};

/// The way to the scene's three managers. Each is empty when the scene has none.
class Nav : public KeshNavigation {
public:
    static Ref<ZephyrNavigation::PanelManager> Panel();
    static Ref<ZephyrNavigation::PopupManager> Popup();
    static Ref<ZephyrNavigation::OverlayManager> Overlay();

    /// Closes a popup that has a close button, and goes back to the main menu; there, a quick second press quits.
    static void HandleEscapeButton();
};

} // namespace ZephyrNavigation
