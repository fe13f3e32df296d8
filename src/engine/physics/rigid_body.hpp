#pragma once

#include "engine/scene/scene_object.hpp"

#include <memory>

namespace Engine {

struct SolidBody;

struct BodySettings {
    bool isKinematic = false;
    /// Kilograms.
    float mass = 1;
    /// The shares of speed and of spin that are lost in a second, from 0 to below 1.
    float drag = 0;
    float spinDrag = 0.05f;
    bool feelsGravity = true;
    /// For what is small and fast, and would pass through thin things between two steps.
    bool isContinuous = false;
    /// Bodies of one family, such as the parts of a ragdoll, pass through each other; and they are solid to other
    /// bodies only while they are not kinematic.
    Ref<SceneObject> family;
};

/// Lets physics move its object, shaped as the colliders on and under it. While kinematic it is moved by its object
/// instead, and pushes what is in the way. Placing the object of a free body puts the body there.
class RigidBody : public Component {
public:
    explicit RigidBody(const BodySettings& settings = {});
    ~RigidBody() override;

    bool IsKinematic() const { return _settings.isKinematic; }
    /// Turning kinematic stops the body.
    void SetKinematic(bool isKinematic);
    float Mass() const { return _settings.mass; }
    void SetMass(float kilograms);

    Vec3 Velocity() const { return _velocity; }
    /// Radians a second about each world axis.
    Vec3 Spin() const { return _spin; }

    // A kinematic body ignores all of these. A force or a torque acts through the next fixed step.

    void SetVelocity(Vec3 velocity);
    void SetSpin(Vec3 spin);
    void AddVelocity(Vec3 change) { SetVelocity(_velocity + change); }
    void AddImpulse(Vec3 impulse) { AddVelocity(impulse / Mass()); }
    void AddForce(Vec3 force);
    void AddTorque(Vec3 torque);
    void AddTorqueImpulse(Vec3 impulse);

private:
    friend class Collider;
    friend class Dynamics;

    void OnEnable() override;
    void OnDisable() override;
    void Stop();

    BodySettings _settings;
    Vec3 _velocity;
    Vec3 _spin;
    Vec3 _torqueImpulse;
    bool _isPushed = false;
    bool _isShapeStale = false;
    /// Its place in the simulation while it is free.
    std::unique_ptr<SolidBody> _solid;
};

/// The limits of a joint, in degrees from the pose in which the two objects are turned alike.
struct JointLimits {
    /// A hinge turns about its axis; a ball joint's axis is the direction of its limb.
    Vec3 axis{0, -1, 0};
    bool isHinge = false;
    /// For a hinge.
    float least = 0;
    float most = 0;
    /// For a ball joint.
    float swing = 45;
    float twist = 20;
};

/// Ties the body of its object, at the object's origin, to the body of the parent object.
class Joint : public Component {
public:
    explicit Joint(const JointLimits& limits) : limits(limits) {}

    const JointLimits limits;
};

} // namespace Engine
