/*
 * Helpers for vectors, angles and rotations. Euler builds a quaternion from degrees, and
 * EulerAngles reads degrees back from the axes of the rotation matrix. Normalized turns near-zero
 * input into an exact zero vector, which LookRotation tests for to choose its fallbacks. Compose
 * joins position, rotation and scale into one matrix, and Placement feeds it its Euler angles.
 */
#include "engine/math/math.hpp"

namespace Engine {
namespace {

constexpr float Tiny = 1e-6f;

float UnsignedAngle(float radians) {
    const float degrees = glm::degrees(radians);
    const float wrapped = degrees < 0 ? degrees + 360 : degrees;
    // Adding 360 to a tiny negative angle such as -0.000001 rounds to exactly 360, which has to
    // become 0.
    return wrapped >= 360 ? 0 : wrapped;
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Crossing nearly parallel vectors gives almost zero, so a direction close to z is crossed
    // with up instead.
    return glm::normalize(glm::cross(std::abs(direction.z) < 0.9f ? Axis::Forward : Axis::Up, direction));
}

} // namespace

Mat4 Placement::Matrix() const {
    return Compose(at, Euler(turn), scale);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vec3{};
}

Vec2 Normalized(Vec2 vector) {
    return Normalized(Vec3{vector, 0});
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    return glm::distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

float MoveTowards(float from, float to, float maxDistance) {
    return std::abs(to - from) <= maxDistance ? to : from + std::copysign(maxDistance, to - from);
}

float SignedAngle(float degrees) {
    const float angle = std::remainder(degrees, 360.0f);
    // The remainder runs from -180 to 180: 270 becomes -90, while 540 gives -180 and is returned
    // as 180.
    return angle == -180 ? 180 : angle;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat Euler(Vec3 degrees) {
    const Vec3 half = glm::radians(degrees) * 0.5f;
    const Vec3 c = glm::cos(half);
    const Vec3 s = glm::sin(half);
    return {c.y * c.x * c.z + s.y * s.x * s.z, c.y * s.x * c.z + s.y * c.x * s.z, s.y * c.x * c.z - c.y * s.x * s.z,
            c.y * c.x * s.z - s.y * s.x * c.z};
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    // As level is never negative, pitch lies within 90 degrees of the horizon: Euler of (120, 0,
    // 0) reads back as (60, 180, 180), the same rotation.
    const float pitch = UnsignedAngle(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll are the same turn.
    if (level < 1e-4f)
        return {pitch, UnsignedAngle(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, UnsignedAngle(std::atan2(m[2].x, m[2].z)), UnsignedAngle(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{})
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3{})
        x = std::abs(z.y) > 0.9f ? Axis::Right : AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    if (cosine < Tiny - 1)
        return AngleAxis(180, AnyPerpendicular(from));
    // Normalizing this sum halves the angle, as a quaternion needs. For opposite directions all
    // four parts would be close to zero, hence the half turn above.
    return glm::normalize(Quat{1 + cosine, glm::cross(from, to)});
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

} // namespace Engine
