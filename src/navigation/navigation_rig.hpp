#pragma once

#include "navigation/blacken_manager.hpp"
#include "navigation/nav.hpp"

namespace ZephyrNavigation {

/// The managers of a scene, for its template to add screens to:
///
///     const auto rig = BuildNavigationRig(root);
///     auto& panel = rig.AddScreen<MyPanel>("MyPanel");
struct NavigationRig {
    Ref<PanelManager> panels;
    Ref<PopupManager> popups;
    Ref<OverlayManager> overlays;

    /// Adds a full-screen, inactive screen under the manager of its kind. `arguments` are as for `SceneObject::Add`.
    template <std::derived_from<ContentBase> View, class... Arguments>
    View& AddScreen(const std::string& type, Arguments&&... arguments) const {
        ContentManagerBase* manager = panels.Get();
        if constexpr (std::derived_from<View, PopupView>)
            manager = popups.Get();
        else if constexpr (std::derived_from<View, OverlayView>)
            manager = overlays.Get();
        auto& view = AddHiddenSheet(manager->Object(), type).Add<View>(std::forward<Arguments>(arguments)...);
        manager->AddDefinition(type, view);
        return view;
    }

    static SceneObject& AddHiddenSheet(SceneObject& parent, const std::string& name);
};

/// Builds the three managers on their canvases, and the dimmer.
NavigationRig BuildNavigationRig(SceneObject& parent, PopupManagerValues popupRules = {},
                                 std::vector<NonBlockedObjectInfo> nonBlockedObjects = {});

} // namespace ZephyrNavigation
