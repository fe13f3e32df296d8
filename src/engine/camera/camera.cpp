/*
 * Converts between world space and screen pixels through one focal length, derived from the
 * vertical field of view. Rays and visibility tests build on those two conversions.
 */
#include "engine/camera/camera.hpp"

#include "engine/platform/screen.hpp"
#include "engine/scene/scene.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Ref<Camera> Camera::Main() {
    return Scene::Find<Camera>();
}

float Camera::FocalPixels() const {
    // At a height of 1080 and a field of view of 90 degrees this is 540 / tan(45°) = 540.
    return Screen::Center.y / std::tan(glm::radians(lens.fieldOfView) / 2);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 local = glm::inverse(Object().Rotation()) * (point - Object().Position());
    constexpr float LeastDepth = 1e-5f;
    // Dividing by the depth's magnitude keeps a point behind the camera on its own side instead of
    // mirroring it, and the floor avoids a division by zero. The signed depth is still returned in
    // z.
    return {Screen::Center + Vec2{local} * FocalPixels() / std::max(std::abs(local.z), LeastDepth), local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 pixelsAndDepth) const {
    const Vec3 atOneMetre{(Vec2{pixelsAndDepth} - Screen::Center) / FocalPixels(), 1};
    return Object().Position() + Object().Rotation() * atOneMetre * pixelsAndDepth.z;
}

Ray Camera::RayThrough(Vec2 pixels) const {
    const Vec3 origin = Object().Position();
    return {origin, Normalized(ScreenToWorld({pixels, 1}) - origin)};
}

bool Camera::Sees(Vec3 point) const {
    const Vec3 at = WorldToScreen(point);
    return at.z > lens.nearest && at.x >= 0 && at.y >= 0 && at.x <= Screen::Width && at.y <= Screen::Height;
}

Mat4 Camera::ViewProjection() const {
    const float aspect = Screen::Size.x / Screen::Size.y;
    return glm::perspective(glm::radians(lens.fieldOfView), aspect, lens.nearest, lens.farthest) *
           glm::inverse(Compose(Object().Position(), Object().Rotation(), Vec3{1}));
}

} // namespace Engine
