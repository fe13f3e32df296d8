#pragma once

#include "engine/platform/screen.hpp"
#include "engine/ui/private/plane_pose.hpp"
#include "engine/ui/ui_visual.hpp"

#include <optional>

namespace Engine {

/// The rounded rectangle of a mask. Its pose is never collapsed.
struct MaskShape {
    const Component* mask;
    PlanePose pose;
    Box2 box;
    float radius;
    bool isHole = false;
};

/// The part of the screen that masks leave to an item.
struct UiClip {
    Box2 bounds{{}, Screen::Size};
    std::optional<MaskShape> shape;

    bool Admits(Vec2 point) const;
};

/// A visual, or the area of a button. Valid until the scene next changes.
struct UiItem {
    SceneObject* object;
    const UiVisual* visual; ///< Null for the area of a button.
    int sortingOrder;
    PlanePose pose; ///< Never collapsed.
    Box2 box;
    UiClip clip;
    /// How buttons around it change its picture; presses go by `pose` alone.
    PlanePose squeeze;
    Rgba tint;

    bool TakesPresses() const { return !visual || visual->TakesPresses(); }
    bool Covers(Vec2 point) const { return box.Contains(pose.ToLocal(point)) && clip.Admits(point); }
};

/// The largest corner radius, up to the wanted one, that the box has room for.
float FittingRadius(const Box2& box, float wanted);

/// Everything that the canvases show, from back to front. Drawing and pressing both go by it, so they agree.
std::vector<UiItem> StackUi();

} // namespace Engine
