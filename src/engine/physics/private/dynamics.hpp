#pragma once

#include "engine/physics/private/bullet.hpp"
#include "engine/physics/rigid_body.hpp"

namespace Engine {

/// One body of the simulation, which it joins and leaves with its own life.
struct SolidBody {
    SolidBody() = default;
    SolidBody(const SolidBody&) = delete;
    SolidBody& operator=(const SolidBody&) = delete;
    ~SolidBody();

    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btRigidBody> body;
    /// Speaks for the body in contacts and decides what it meets; empty if the body has nothing solid.
    Ref<Collider> collider;
    Ref<SceneObject> family;

    // Of a free body.
    std::unique_ptr<btTypedConstraint> joint;
    bool isJointed = false;
    btTransform centerInObject;
    btTransform previousPose;
    /// How the object was left, to tell when something else has placed it.
    Vec3 writtenPosition;
    Quat writtenRotation;
    std::uint32_t writtenVersion = 0;

    // Of a fixed or kinematic one.
    Vec4 builtSize;
};

/// Keeps the simulation in step with the scene. Only what can take part in a collision is in it.
class Dynamics {
public:
    static void Step();
    /// Poses the objects of free bodies, at a share of the way from the step before the last to the last.
    static void PoseObjects(float share);
    /// The solid colliders that touched in the last step.
    static std::vector<std::pair<Ref<Collider>, Ref<Collider>>> Touching();

private:
    static bool SyncFree(RigidBody& body);
    static void BuildFree(RigidBody& body);
    static void SyncJoint(RigidBody& body);
    static void SyncFixed(Collider& collider);
    static void FollowPlacement(RigidBody& body);
};

} // namespace Engine
