#pragma once

#include "engine/physics/rigid_body.hpp"

#include <memory>
#include <optional>

namespace Engine {

struct SolidBody;

/// A box with a skin of even thickness, in the world. A sphere is a point with a skin, and a capsule a line with one.
struct Volume {
    Vec3 center;
    Quat rotation;
    Vec3 halfCore;
    float skin = 0;
    /// The upright box around it.
    Vec3 low;
    Vec3 high;

    Vec3 ClosestCorePoint(Vec3 point) const;
    bool MayTouch(const Volume& other) const;
};

/// A shape that rays hit and that bodies bump into; or, as a trigger, one that only reports what overlaps it. It counts
/// while it is running, and belongs to the nearest `RigidBody` on its object or above. A trigger hears nothing
/// of a collider when neither has a body, is a character mover or has ever moved.
class Collider : public Component {
public:
    ~Collider() override;

    /// Two colliders meet only if each one's mask holds the other's layer. Rays have a mask of their own.
    LayerMask meets = AllLayers;
    float friction = 0.6f;
    /// The bounciness of a contact is the product of both sides'.
    float bounciness = 0;

    bool IsTrigger() const { return _isTrigger; }
    Collider& SetTrigger(bool isTrigger);
    Ref<RigidBody> Body() const { return _body; }
    bool Meets(const Collider& other) const;

    /// As the object stands now.
    const Volume& WorldVolume() const;
    /// A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const;

protected:
    Collider(Vec3 center, Vec3 halfCore, float skin);

    void OnEnable() override;
    void OnDisable() override;
    /// Whether it moves by itself, pushed by nothing and pushing no body.
    virtual bool IsMover() const { return false; }

private:
    friend class Contacts;
    friend class Dynamics;
    friend class RigidBody;
    friend class CharacterMover;

    void JoinBody();
    void Reshape();

    Vec3 _center;
    Vec3 _halfCore;
    float _skin;
    bool _isTrigger = false;
    Ref<RigidBody> _body;
    std::optional<Vec3> _firstCenter;
    bool _hasMoved = false;
    /// Its place in the simulation while it is solid and its body, if any, is kinematic.
    std::unique_ptr<SolidBody> _solid;
    mutable Volume _volume;
    mutable std::uint32_t _volumeVersion = 0;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size, Vec3 center = {}) : Collider(center, size / 2.0f, 0) {}
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius, Vec3 center = {}) : Collider(center, {}, radius) {}
};

/// Stands along the y axis; `height` is from end to end.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 center = {})
        : Collider(center, {0, std::max(height / 2 - radius, 0.0f), 0}, radius) {}
};

} // namespace Engine
