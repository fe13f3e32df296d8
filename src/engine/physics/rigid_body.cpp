/*
 * Holds what game code asks of a body until the next fixed step, when Dynamics picks it up. The
 * setters only store values and raise flags, so they do not touch Bullet; Stop is the exception,
 * as it drops the simulated body at once.
 */
#include "engine/physics/rigid_body.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/private/dynamics.hpp"
#include "engine/time/time.hpp"

namespace Engine {

RigidBody::RigidBody(const BodySettings& settings) : _settings(settings) {}

// Defined here because destroying `_solid` needs the complete SolidBody, which the header only
// declares.
RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool isKinematic) {
    _settings.isKinematic = isKinematic;
    if (isKinematic)
        Stop();
}

void RigidBody::SetMass(float kilograms) {
    _settings.mass = kilograms;
    // Mass and inertia are fixed when the Bullet body is built, so it has to be rebuilt.
    _isShapeStale = true;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (IsKinematic())
        return;
    _velocity = velocity;
    _isPushed = true;
}

void RigidBody::SetSpin(Vec3 spin) {
    if (IsKinematic())
        return;
    _spin = spin;
    _isPushed = true;
}

void RigidBody::AddForce(Vec3 force) {
    AddImpulse(force * Time::FixedStep);
}

void RigidBody::AddTorque(Vec3 torque) {
    AddTorqueImpulse(torque * Time::FixedStep);
}

void RigidBody::AddTorqueImpulse(Vec3 impulse) {
    if (IsKinematic())
        return;
    // Adds up until the next step applies the sum and clears it.
    _torqueImpulse += impulse;
    _isPushed = true;
}

void RigidBody::OnEnable() {
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>())
        collider->JoinBody();
}

void RigidBody::OnDisable() {
    Stop();
}

void RigidBody::Stop() {
    _solid.reset();
    _velocity = _spin = _torqueImpulse = {};
}

} // namespace Engine
