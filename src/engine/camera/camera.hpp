#pragma once

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

struct Lens {
    /// From the bottom of the screen to its top, in degrees.
    float fieldOfView = 60;
    float nearest = 0.3f;
    float farthest = 400;
};

/// Shows the world from its object, looking along its forward axis.
class Camera : public Component {
public:
    /// The first camera on an active object: the one that is drawn.
    static Ref<Camera> Main();

    Lens lens;

    /// Screen pixels, with the distance ahead of the camera in z (negative behind it).
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 pixelsAndDepth) const;
    Ray RayThrough(Vec2 pixels) const;
    /// Whether the point is ahead of the camera and within the screen.
    bool Sees(Vec3 point) const;
    /// How many screen pixels a metre covers at a distance of one metre.
    float FocalPixels() const;
    Mat4 ViewProjection() const;
};

} // namespace Engine
