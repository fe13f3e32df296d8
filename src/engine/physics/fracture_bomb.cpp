/*
 * Turns the rigid bodies under an object loose at once, with speeds and spins drawn from a stream
 * seeded by the component's serial.
 */
#include "engine/physics/fracture_bomb.hpp"

#include "engine/math/random.hpp"
#include "engine/physics/rigid_body.hpp"

namespace Engine {

void FractureBomb::Explode() {
    constexpr float FastestSpin = 8;
    RandomStream scatter{Serial()};
    for (const Ref<RigidBody>& piece : Object().GetAllInChildren<RigidBody>()) {
        const Vec3 outwards = Normalized(piece->Object().Position() - Object().Position());
        // Has to come first: a kinematic body ignores SetVelocity and SetSpin.
        piece->SetKinematic(false);
        piece->SetVelocity((outwards * _outwardSpeed + Axis::Up * _upwardSpeed) * scatter.Float(0.6f, 1.2f));
        piece->SetSpin(scatter.InsideUnitSphere() * FastestSpin);
    }
}

} // namespace Engine
