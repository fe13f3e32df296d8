#pragma once

#include "engine/physics/collider.hpp"

namespace Engine {

/// An upright capsule, standing on its object's origin, that goes where it is told and slides along what is solid: the
/// world and other movers, but not free bodies. Triggers notice it.
class CharacterMover : public CapsuleCollider {
public:
    CharacterMover(float radius, float height) : CapsuleCollider(radius, height, {0, height / 2, 0}) {}

    /// Does nothing while disabled.
    void Move(Vec3 displacement);

private:
    bool IsMover() const override { return true; }
    bool IsBlockedBy(const Collider& other) const;
};

} // namespace Engine
