#pragma once

#include "navigation/overlay_manager.hpp"
#include "navigation/panel_manager.hpp"
#include "navigation/popup_manager.hpp"

namespace ZephyrNavigation {

/// The way to the scene's three managers. Each is empty when the scene has none.
class Nav {
public:
    static Ref<PanelManager> Panel();
    static Ref<PopupManager> Popup();
    static Ref<OverlayManager> Overlay();

    /// Closes a popup that has a close button, and goes back to the main menu; there, a quick second press quits.
    static void HandleEscapeButton();
};

} // namespace ZephyrNavigation
