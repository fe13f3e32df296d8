#pragma once

#include "engine/math/math.hpp"

namespace Engine {

/// An upright rectangle, from its bottom left corner to its top right one.
struct Box2 {
    Vec2 min;
    Vec2 max;

    static Box2 Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// The point at a share of the width and of the height.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 point) const {
        return !IsEmpty() && point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Box2 Grown(float margin) const { return {min - margin, max + margin}; }
    Box2 Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    Box2 Overlap(const Box2& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Box2 Joined(const Box2& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    friend bool operator==(const Box2&, const Box2&) = default;
};

} // namespace Engine
