/*
 * Works out where a collider's shape stands in the world, and keeps the list of running colliders
 * and the bodies informed. WorldVolume caches the shape until the pose version changes, and
 * ClosestPoint measures against it. Enabling, disabling, SetTrigger and JoinBody go through
 * Reshape, which drops the simulated solid and marks the body's shape stale.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/private/dynamics.hpp"
#include "engine/physics/private/running_colliders.hpp"
#include "engine/physics/rigid_body.hpp"

namespace Engine {

Vec3 Volume::ClosestCorePoint(Vec3 point) const {
    // The conjugate undoes the rotation only if that has unit length; the clamp needs the point in
    // the box's own axes.
    return center + rotation * glm::clamp(glm::conjugate(rotation) * (point - center), -halfCore, halfCore);
}

bool Volume::MayTouch(const Volume& other) const {
    return low.z <= other.high.z && other.low.z <= high.z && low.x <= other.high.x && other.low.x <= high.x &&
           low.y <= other.high.y && other.low.y <= high.y;
}

Collider::Collider(Vec3 center, Vec3 halfCore, float skin) : _center(center), _halfCore(halfCore), _skin(skin) {}

// Defined here because destroying the unique_ptr needs the complete SolidBody, which the header
// only declares.
Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    Reshape();
    return *this;
}

bool Collider::Meets(const Collider& other) const {
    return (meets & MaskOf(other.Object().Layer())) && (other.meets & MaskOf(Object().Layer()));
}

const Volume& Collider::WorldVolume() const {
    const std::uint32_t version = Object().PoseVersion();
    if (std::exchange(_volumeVersion, version) == version)
        return _volume;

    const Mat4& matrix = Object().WorldMatrix();
    const Vec3 scale{glm::length(Vec3{matrix[0]}), glm::length(Vec3{matrix[1]}), glm::length(Vec3{matrix[2]})};
    _volume = {.center = matrix * Vec4{_center, 1},
               .rotation = Object().Rotation(),
               .halfCore = _halfCore * scale,
               .skin = _skin * std::max(scale.x, scale.z)};
    const glm::mat3 axes = glm::mat3_cast(_volume.rotation);
    // Absolute axes give the upright extent of a turned box: half sizes of 1, turned 45 degrees
    // about y, reach 1.41 along x and z.
    const Vec3 reach =
        glm::mat3{glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])} * _volume.halfCore + _volume.skin;
    _volume.low = _volume.center - reach;
    _volume.high = _volume.center + reach;
    return _volume;
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Volume& volume = WorldVolume();
    // For a sphere of radius 1 at the origin, a point at x = 3 gives x = 1, and one at x = 0.5
    // gives itself.
    return MoveTowards(volume.ClosestCorePoint(point), point, volume.skin);
}

void Collider::OnEnable() {
    auto& running = RunningColliders();
    // Inserting by serial keeps the list in the same order, whatever order colliders are enabled
    // in.
    running.insert(std::ranges::upper_bound(running, Serial(), {}, &Collider::Serial), this);
    JoinBody();
}

void Collider::OnDisable() {
    std::erase(RunningColliders(), this);
    Reshape();
}

void Collider::JoinBody() {
    // This call marks the body being left, and the one below the body joined, as both change
    // shape.
    Reshape();
    _body = Object().GetInParents<RigidBody>();
    Reshape();
}

void Collider::Reshape() {
    _solid.reset();
    if (_body)
        _body->_isShapeStale = true;
}

} // namespace Engine
