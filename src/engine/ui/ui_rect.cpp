/*
 * Derives a rectangle from its anchors within the nearest rectangle above it, or within the screen
 * if there is none. Size and position are worked out on demand up the chain of parents; only the
 * object's local position is stored as a result, so `Place` has to put descendants back after a
 * change.
 */
#include "engine/ui/ui_rect.hpp"

#include "engine/platform/screen.hpp"
#include "engine/ui/private/plane_pose.hpp"

namespace Engine {
namespace {

using AnchoredPositions = std::vector<std::pair<UiRect*, Vec2>>;

/// Parents come before their children.
void NoteDescendants(const SceneObject& object, AnchoredPositions& positions) {
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (const Ref<UiRect> rect = object.Child(index).Get<UiRect>())
            positions.emplace_back(rect.Get(), rect->AnchoredPosition());
        NoteDescendants(object.Child(index), positions);
    }
}

} // namespace

UiRect& UiRect::Place(SceneObject& object, const Spot& spot) {
    const Ref<UiRect> existing = object.Get<UiRect>();
    AnchoredPositions descendants;
    // Must be noted before anything changes, since anchored positions are computed from the
    // current bounds.
    NoteDescendants(object, descendants);
    UiRect& rect = existing ? *existing : object.Add<UiRect>();
    rect._extraSize = spot.size;
    rect._anchor = spot.anchor;
    rect._pivot = spot.pivot;
    // Needs the new anchor and pivot, which determine the anchor point.
    rect.SetAnchoredPosition(spot.at);
    for (const auto& [descendant, position] : descendants)
        descendant->SetAnchoredPosition(position);
    return rect;
}

Vec2 UiRect::Size() const {
    // With a parent 800 wide, anchors from 0.25 to 0.75 and an extra size of -20, the width is
    // 380.
    return _anchor.Size() == Vec2{} ? _extraSize : ParentBounds().Size() * _anchor.Size() + _extraSize;
}

void UiRect::SetSize(Vec2 size) {
    Place(Object(), {AnchoredPosition(), size - ParentBounds().Size() * _anchor.Size(), _anchor, _pivot});
}

Vec2 UiRect::AnchoredPosition() const {
    return Vec2{Object().LocalPosition()} - AnchorPoint();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition({AnchorPoint() + position, Object().LocalPosition().z});
}

Box2 UiRect::LocalBounds() const {
    const Vec2 size = Size();
    // The pivot lies at the local origin.
    return {-size * _pivot, size * (1.0f - _pivot)};
}

Box2 UiRect::WorldBounds() const {
    return PlanePose::Of(Object()).Around(LocalBounds());
}

Box2 UiRect::ParentBounds() const {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<UiRect> rect = parent ? parent->GetInParents<UiRect>() : nullptr;
    return rect ? rect->LocalBounds() : Box2{{}, Screen::Size};
}

Vec2 UiRect::AnchorPoint() const {
    // The pivot picks a point between the anchors: from 0.2 to 0.6, a pivot of 0.5 gives 0.4 of
    // the parent.
    return ParentBounds().At(_anchor.At(_pivot));
}

} // namespace Engine
