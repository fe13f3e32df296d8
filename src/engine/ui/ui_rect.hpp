#pragma once

#include "engine/math/box2.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

/// Anchors are shares of the parent's rectangle: a point, or a span that the child stretches with.
namespace Anchor {

constexpr Box2 At(float x, float y) {
    return {{x, y}, {x, y}};
}

inline constexpr Box2 TopLeft = At(0, 1), Top = At(0.5f, 1), TopRight = At(1, 1);
inline constexpr Box2 Left = At(0, 0.5f), Center = At(0.5f, 0.5f), Right = At(1, 0.5f);
inline constexpr Box2 BottomLeft = At(0, 0), Bottom = At(0.5f, 0), BottomRight = At(1, 0);
inline constexpr Box2 Stretch{{0, 0}, {1, 1}}, AlongTop{{0, 1}, {1, 1}}, AlongBottom{{0, 0}, {1, 0}};

} // namespace Anchor

/// Where a rectangle lies in its parent, in pixels.
struct Spot {
    Vec2 at;   ///< From the anchor to the pivot.
    Vec2 size; ///< On top of what the anchors span.
    Box2 anchor = Anchor::Center;
    Vec2 pivot{0.5f}; ///< The point that the object's position stands for, as a share of the rectangle.

    /// All of the parent, less a margin on each side.
    static Spot Fill(Vec2 margin = {}, Vec2 offset = {}) { return {offset, margin * -2.0f, Anchor::Stretch}; }
};

/// The rectangle of a UI object. UI space is screen pixels, so the object's position is the screen position of the
/// pivot, and it is moved, turned about z, scaled and re-parented like any other object.
///
/// The parent rectangle is that of the nearest ancestor that has one, or else the screen.
class UiRect : public Component {
public:
    /// Gives the object a rectangle if it has none, and places it.
    static UiRect& Place(SceneObject& object, const Spot& spot);

    /// Before scaling.
    Vec2 Size() const;
    /// Children keep their anchored positions.
    void SetSize(Vec2 size);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// In the object's own space, where the pivot is the origin.
    Box2 LocalBounds() const;
    /// The upright box around it on the screen.
    Box2 WorldBounds() const;

private:
    Box2 ParentBounds() const;
    Vec2 AnchorPoint() const;

    Box2 _anchor = Anchor::Center;
    Vec2 _pivot{0.5f};
    Vec2 _extraSize;
};

} // namespace Engine
