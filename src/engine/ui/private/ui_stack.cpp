/*
 * Walks down from each outermost canvas and lists what can be seen or pressed, parents before
 * children. An item is passed by value from object to object, so that tint, squeeze, clip and
 * sorting order reach descendants but not siblings. A stable sort by sorting order then keeps the
 * order of the walk among equals.
 */
#include "engine/ui/private/ui_stack.hpp"

#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"

namespace Engine {
namespace {

constexpr float PressedScale = 0.94f;
constexpr Rgba PressedTint{0.88f, 0.88f, 0.9f};
constexpr Rgba DimmedTint{0.6f, 0.6f, 0.66f};

/// Nothing for a mask that is off or has no area.
std::optional<MaskShape> ShapeOf(const Ref<Mask>& mask) {
    const Ref<UiRect> rect = mask && mask->IsRunning() ? mask->Object().Get<UiRect>() : nullptr;
    if (!rect)
        return {};
    const PlanePose pose = PlanePose::Of(mask->Object());
    const Box2 box = rect->LocalBounds();
    if (pose.IsCollapsed() || box.IsEmpty())
        return {};
    return MaskShape{mask.Get(), pose, box, FittingRadius(box, mask->CornerRadius())};
}

void ApplyButton(const Button& button, UiItem& item) {
    if (!button.IsInteractable()) {
        item.tint = item.tint * DimmedTint;
    } else if (button.LooksPressed()) {
        item.tint = item.tint * PressedTint;
        // Scales about the button's middle on the screen. With the middle at x 100, a point at 150
        // moves to 141 + 6 = 147, and 100 stays put.
        item.squeeze = {glm::mat2{PressedScale}, item.pose.ToScreen(item.box.Center()) * (1 - PressedScale)};
    }
}

void AddVisual(const UiVisual& visual, UiItem item, std::vector<UiItem>& stack) {
    item.visual = &visual;
    const auto* image = dynamic_cast<const Image*>(&visual);
    if (image && image->Style().isCutOut) {
        if (const std::optional<MaskShape> hole = ShapeOf(item.object->GetInChildren<Mask>())) {
            // The hole takes the place of an inherited shape, but the bounds still hold, so outer
            // masks go on cutting. Only this copy of the item changes.
            item.clip.shape = hole;
            item.clip.shape->isHole = true;
        }
    }
    stack.push_back(item);
}

/// Adds the object's own items, and leaves in `item` what its children inherit.
void AddOwnItems(const UiRect& rect, UiItem& item, std::vector<UiItem>& stack) {
    item.box = rect.LocalBounds();
    if (const Ref<Button> button = item.object->Get<Button>(); button && button->IsRunning()) {
        ApplyButton(*button, item);
        // Added before the object's visuals, so the button's area lies beneath them.
        stack.push_back(item);
    }
    for (const Ref<UiVisual>& visual : item.object->GetAll<UiVisual>()) {
        if (visual && visual->IsRunning())
            AddVisual(*visual, item, stack);
    }
    // Comes last, because a mask cuts the descendants and not its own object. A running mask
    // without a usable shape leaves empty bounds, which hide all of them.
    if (const Ref<Mask> mask = item.object->Get<Mask>(); mask && mask->IsRunning()) {
        item.clip.shape = ShapeOf(mask);
        item.clip.bounds = item.clip.shape ? item.clip.bounds.Overlap(item.pose.Around(item.box)) : Box2{};
    }
}

void AddTree(SceneObject& object, UiItem item, std::vector<UiItem>& stack) {
    if (!object.IsActive())
        return;
    item.object = &object;
    item.pose = PlanePose::Of(object);
    const Ref<Canvas> canvas = object.Get<Canvas>();
    // Ends the whole branch; later steps invert the pose, which a collapsed one does not allow.
    if (item.pose.IsCollapsed() || (canvas && !canvas->IsEnabled()))
        return;
    if (canvas)
        item.sortingOrder = canvas->SortingOrder();
    if (const Ref<UiRect> rect = object.Get<UiRect>())
        AddOwnItems(*rect, item, stack);
    for (int index = 0; index < object.ChildCount(); ++index)
        AddTree(object.Child(index), item, stack);
}

} // namespace

bool UiClip::Admits(Vec2 point) const {
    if (!bounds.Contains(point))
        return false;
    if (!shape)
        return true;
    const Vec2 fromCenter = glm::abs(shape->pose.ToLocal(point) - shape->box.Center());
    // Only the part beyond the straight core counts. With half size (50, 30) and radius 10, the
    // point (48, 28) is (8, 8) past it, about 11.3 away, and so outside.
    const Vec2 pastCore = glm::max(fromCenter - shape->box.Size() / 2.0f + shape->radius, 0.0f);
    return (glm::length(pastCore) <= shape->radius) != shape->isHole;
}

float FittingRadius(const Box2& box, float wanted) {
    return std::min({wanted, box.Size().x / 2, box.Size().y / 2});
}

std::vector<UiItem> StackUi() {
    std::vector<UiItem> stack;
    for (const Ref<Canvas>& canvas : Scene::Every<Canvas>()) {
        // Inner canvases are reached through the outer ones and would otherwise be listed twice.
        if (!canvas->Outer())
            AddTree(canvas->Object(), {}, stack);
    }
    std::ranges::stable_sort(stack, {}, &UiItem::sortingOrder);
    return stack;
}

} // namespace Engine
