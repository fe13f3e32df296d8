/*
 * Answers ray and sphere queries by walking the running colliders, without asking the Bullet
 * simulation, and drives that simulation for the application. Both ray queries filter by layer and
 * leave the geometry to Entry, which takes a volume as a core box rounded outwards by a skin. Step
 * moves the bodies before it reports contacts, so that the reports match the new poses.
 */
#include "engine/physics/physics.hpp"

#include "engine/physics/private/contacts.hpp"
#include "engine/physics/private/dynamics.hpp"
#include "engine/physics/private/running_colliders.hpp"
#include "engine/time/time.hpp"

namespace Engine::Physics {
namespace {

/// How far along the ray it enters the volume.
std::optional<float> Entry(const Ray& ray, const Volume& volume) {
    // In the volume's own frame the box lies along the axes, and distances along the ray stay the
    // same.
    const Quat toLocal = glm::conjugate(volume.rotation);
    const Ray local{toLocal * (ray.origin - volume.center), toLocal * ray.direction};
    const Vec3 half = volume.halfCore + volume.skin;
    float enters = -Unlimited;
    float leaves = Unlimited;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these two faces, the ray either runs between them or misses; dividing by its
        // direction would blow up.
        if (std::abs(local.direction[axis]) < 1e-9f) {
            if (std::abs(local.origin[axis]) > half[axis])
                return {};
            continue;
        }
        // Signed like the direction, so that the near face is at -reach. With half 1, origin -3
        // and direction 1, the ray enters at 2 and leaves at 4.
        const float reach = std::copysign(half[axis], local.direction[axis]);
        enters = std::max(enters, (-reach - local.origin[axis]) / local.direction[axis]);
        leaves = std::min(leaves, (reach - local.origin[axis]) / local.direction[axis]);
    }
    if (enters > leaves || leaves < 0)
        return {};
    if (volume.skin == 0)
        return enters >= 0 ? std::optional{enters} : std::nullopt;

    // Inside the box around a round shape, steps as long as the gap to its surface can never overshoot.
    constexpr int MostSteps = 64;
    float along = std::max(enters, 0.0f);
    for (int step = 0; step < MostSteps && along <= leaves; ++step) {
        // The distance to the core less the skin: 2 from the centre of a sphere of radius 0.5, the
        // gap is 1.5.
        const float gap = glm::length(glm::max(glm::abs(local.At(along)) - volume.halfCore, 0.0f)) - volume.skin;
        // The steps shrink towards the surface, so close enough counts as reached. If that is so
        // at 0, the ray began inside.
        if (gap <= volume.skin * 1e-3f)
            return along > 0 ? std::optional{along} : std::nullopt;
        along += gap;
    }
    return {};
}

} // namespace

RayHit Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    RayHit nearest;
    for (Collider* collider : RunningColliders()) {
        if (!(layers & MaskOf(collider->Object().Layer())))
            continue;
        const std::optional<float> distance = Entry(ray, collider->WorldVolume());
        if (distance && *distance <= maxDistance && (!nearest || *distance < nearest.distance))
            nearest = {collider, ray.At(*distance), *distance};
    }
    return nearest;
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RayHit> hits;
    for (Collider* collider : RunningColliders()) {
        if (!(layers & MaskOf(collider->Object().Layer())))
            continue;
        if (const std::optional<float> distance = Entry(ray, collider->WorldVolume());
            distance && *distance <= maxDistance)
            hits.push_back({collider, ray.At(*distance), *distance});
    }
    // Stable, so that hits at equal distances stay in creation order.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    for (Collider* collider : RunningColliders()) {
        if ((layers & MaskOf(collider->Object().Layer())) &&
            glm::distance(collider->ClosestPoint(center), center) <= radius)
            found.emplace_back(collider);
    }
    return found;
}

void Step() {
    static Contacts contacts;
    Dynamics::Step();
    contacts.Report();
}

void Interpolate() {
    Dynamics::PoseObjects(Time::FixedStepFraction());
}

} // namespace Engine::Physics
