#include "engine/physics/character_mover.hpp"

#include "engine/physics/private/running_colliders.hpp"

namespace Engine {
namespace {

/// The shortest move that takes `mover` out of `obstacle`, as long as their cores have not met.
Vec3 WayOut(const Volume& mover, const Volume& obstacle) {
    // Going back and forth between two convex cores closes in on their nearest points.
    Vec3 own = mover.center;
    Vec3 other;
    for (int round = 0; round < 2; ++round) {
        other = obstacle.ClosestCorePoint(own);
        own = mover.ClosestCorePoint(other);
    }
    const float depth = mover.skin + obstacle.skin - glm::distance(own, other);
    if (depth <= 0)
        return {};
    const Vec3 away = Normalized(own - other);
    return (away == Vec3{} ? Normalized(mover.center - obstacle.center) : away) * depth;
}

void Shift(Volume& volume, Vec3 offset) {
    volume.center += offset;
    volume.low += offset;
    volume.high += offset;
}

} // namespace

void CharacterMover::Move(Vec3 displacement) {
    if (!IsRunning() || displacement == Vec3{})
        return;
    Volume capsule = WorldVolume();
    const Vec3 start = capsule.center;
    const float length = glm::length(displacement);
    const Volume reach{.low = capsule.low - length, .high = capsule.high + length};

    static std::vector<const Collider*> near;
    near.clear();
    for (const Collider* other : RunningColliders()) {
        if (IsBlockedBy(*other) && reach.MayTouch(other->WorldVolume()))
            near.push_back(other);
    }

    // No step is as long as the radius, so the core never gets inside anything.
    const int steps = static_cast<int>(length / std::max(capsule.skin * 0.8f, 0.01f)) + 1;
    for (int step = 0; step < steps; ++step) {
        Shift(capsule, displacement / static_cast<float>(steps));
        // Other movers first and only sideways, so that nobody climbs onto anybody or is left pushed into a wall.
        for (const Collider* other : near) {
            if (other->IsMover())
                Shift(capsule, WayOut(capsule, other->WorldVolume()) * Vec3{1, 0, 1});
        }
        for (const Collider* other : near) {
            if (!other->IsMover())
                Shift(capsule, WayOut(capsule, other->WorldVolume()));
        }
    }
    constexpr float Unnoticeable = 1e-5f;
    if (glm::distance(capsule.center, start) > Unnoticeable)
        Object().Translate(capsule.center - start);
}

bool CharacterMover::IsBlockedBy(const Collider& other) const {
    return &other != this && !other.IsTrigger() && Meets(other) && (!other._body || other._body->IsKinematic());
}

} // namespace Engine
