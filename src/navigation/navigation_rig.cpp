/*
 * Builds a root object with a canvas each for panels, popups and overlays, and puts the matching
 * manager on each canvas. The root itself carries `Nav` and the `BlackenManager`, which get
 * references to what was built before them, so the order of the steps matters. The dimmer is a
 * hidden sheet under the popup canvas.
 */
#include "navigation/navigation_rig.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_rect.hpp"

namespace ZephyrNavigation {

namespace {

// The gaps leave room in between: popups get their canvas order plus 5, here 205, which is still
// below the overlays at 300.
constexpr int PanelOrder = 100;
constexpr int PopupOrder = 200;
constexpr int OverlayOrder = 300;
constexpr Rgba DimColor = Rgba::Hex(0x23264D, 0.65f);

SceneObject& AddCanvas(SceneObject& parent, const std::string& name, int order) {
    SceneObject& object = NavigationRig::AddHiddenSheet(parent, name);
    object.Add<Canvas>(order);
    // Activated only once the canvas is attached. The caller then adds the manager to an active
    // object.
    return object.SetActive(true);
}

} // namespace

SceneObject& NavigationRig::AddHiddenSheet(SceneObject& parent, const std::string& name) {
    SceneObject& object = parent.AddChild(name).SetActive(false);
    UiRect::Place(object, Spot::Fill());
    return object;
}

NavigationRig BuildNavigationRig(SceneObject& parent, PopupManagerValues popupRules,
                                 std::vector<NonBlockedObjectInfo> nonBlockedObjects) {
    SceneObject& root = parent.AddChild("Navigation");
    const NavigationRig rig{AddCanvas(root, "Panels", PanelOrder).Add<PanelManager>(),
                            AddCanvas(root, "Popups", PopupOrder).Add<PopupManager>(std::move(popupRules)),
                            AddCanvas(root, "Overlays", OverlayOrder).Add<OverlayManager>()};
    root.Add<Nav>(NavigationValues{rig.panels, rig.popups, rig.overlays});
    SceneObject& background = NavigationRig::AddHiddenSheet(rig.popups->Object(), "Dimmer");
    auto& image = background.Add<Image>(DimColor);
    // While shown, the dimmer takes the presses that would otherwise reach what lies beneath it.
    image.SetTakesPresses(true);
    root.Add<BlackenManager>(
        BlackenValues{rig.popups->Object(), rig.overlays->Object(), background, image, std::move(nonBlockedObjects)});
    return rig;
}

} // namespace ZephyrNavigation
