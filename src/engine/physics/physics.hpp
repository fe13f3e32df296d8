#pragma once

#include "engine/physics/collider.hpp"

#include <limits>

namespace Engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
    /// The component of that type on the object that was hit; empty if nothing was.
    template <class T>
    Ref<T> Get() const {
        return collider ? collider->Object().Get<T>() : nullptr;
    }
};

/// Queries see triggers too, and every object where it stands at the moment of the call.
namespace Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// The nearest hit. A collider in which the ray begins is not hit.
RayHit Raycast(const Ray& ray, float maxDistance = Unlimited, LayerMask layers = AllLayers);
/// Every collider that the ray enters, the nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = Unlimited, LayerMask layers = AllLayers);
/// In creation order.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = AllLayers);

// For `Application`.

/// One fixed step: bodies move, and then contacts are reported in the order in which the colliders were made.
void Step();
/// Places the objects of free bodies between the last two steps, so that they move evenly at any frame rate.
void Interpolate();

} // namespace Physics
} // namespace Engine
