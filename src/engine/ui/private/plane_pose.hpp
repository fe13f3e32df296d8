#pragma once

#include "engine/math/box2.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

/// What is left of a pose on the screen. Depth plays no part, so a scale of zero along z is harmless.
struct PlanePose {
    glm::mat2 axes{1};
    Vec2 origin;

    static PlanePose Of(const SceneObject& object) {
        return {glm::mat2{object.WorldMatrix()}, Vec2{object.Position()}};
    }

    float Scale() const { return std::sqrt(std::abs(glm::determinant(axes))); }
    bool IsCollapsed() const { return !(Scale() > 1e-4f); }
    Vec2 ToScreen(Vec2 local) const { return axes * local + origin; }
    /// Not for a collapsed pose.
    Vec2 ToLocal(Vec2 screen) const { return glm::inverse(axes) * (screen - origin); }

    /// The upright box around a local one.
    Box2 Around(const Box2& local) const {
        const Vec2 size = glm::abs(axes[0] * local.Size().x) + glm::abs(axes[1] * local.Size().y);
        return Box2::Around(ToScreen(local.Center()), size);
    }

    /// This pose, and then `outer`.
    PlanePose Within(const PlanePose& outer) const { return {outer.axes * axes, outer.ToScreen(origin)}; }
};

} // namespace Engine
