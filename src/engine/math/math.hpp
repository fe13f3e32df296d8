#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Left-handed: x right, y up, z forward. Lengths are metres and angles degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
} // namespace Axis

struct Ray {
    Vec3 origin;
    Vec3 direction; ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A position, a rotation as Euler angles and a scale, as scene data writes them.
struct Placement {
    Vec3 at;
    Vec3 turn;
    Vec3 scale{1};

    Mat4 Matrix() const;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: a `t` outside 0 to 1 extrapolates.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The zero vector stays zero.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
float MoveTowards(float from, float to, float maxDistance);
/// The same direction, as an angle above -180 and up to 180.
float SignedAngle(float degrees);

Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
/// The inverse of `Euler`; each angle is at least 0 and below 360.
Vec3 EulerAngles(Quat rotation);
/// The rotation whose z axis is `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// The shortest turn from one direction to another.
Quat RotationBetween(Vec3 from, Vec3 to);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

} // namespace Engine
