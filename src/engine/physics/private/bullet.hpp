/*
 * Converts vectors, rotations and volumes between the engine's types and Bullet's, so that the
 * physics code can build shapes and poses from a collider's volume.
 */
#pragma once

#include "engine/physics/collider.hpp"

#include <btBulletDynamicsCommon.h>

namespace Engine {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

// Bullet takes the real part of a quaternion last, while the engine's constructor takes it first.
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform{btQuaternion{rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position)};
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

/// Centred and unturned: `PoseOf` puts it in its place.
inline std::unique_ptr<btConvexShape> ShapeOf(const Volume& volume) {
    constexpr float Thinnest = 1e-3f;
    // Bullet wants the height between the centres of the caps: skin 0.5 and halfCore.y 0.5 give
    // height 1, and a capsule 2 tall.
    if (volume.skin > 0 && volume.halfCore.y > 0)
        return std::unique_ptr<btConvexShape>{new btCapsuleShape(volume.skin, 2 * volume.halfCore.y)};
    if (volume.skin > 0)
        return std::unique_ptr<btConvexShape>{new btSphereShape(volume.skin)};
    return std::unique_ptr<btConvexShape>{new btBoxShape(ToBullet(glm::max(volume.halfCore, Thinnest)))};
}

inline btTransform PoseOf(const Volume& volume) {
    return ToBullet(volume.center, volume.rotation);
}

} // namespace Engine
