/*
 * Turns posed joints by world-space swings from one direction to another, scaled by a share.
 * `Look` makes one swing under an angle limit; `Reach` works out a two-bone bend, then swings the
 * upper joint and after it the middle one.
 */
#include "engine/animation/ik.hpp"

namespace Engine::Ik {
namespace {

void Swing(SceneObject& joint, Vec3 from, Vec3 to, float share) {
    joint.SetRotation(glm::slerp(Quat{}, RotationBetween(from, to), share) * joint.Rotation());
}

} // namespace

void Look(SceneObject& joint, Vec3 point, float weight, float mostDegrees, Vec3 localAxis) {
    const Vec3 from = joint.Rotation() * localAxis;
    const Vec3 to = point - joint.Position();
    const float degrees = glm::degrees(glm::angle(RotationBetween(from, to)));
    // A turn of 100 degrees with a limit of 50 gives a share of 0.5 at full weight.
    Swing(joint, from, to, weight * (degrees > mostDegrees ? mostDegrees / degrees : 1));
}

void Reach(SceneObject& end, Vec3 goal, Vec3 bend, float weight) {
    SceneObject& lower = *end.Parent();
    SceneObject& upper = *lower.Parent();
    const Vec3 root = upper.Position();
    const float upperLength = glm::distance(root, lower.Position());
    const float lowerLength = glm::distance(lower.Position(), end.Position());
    const float distance = std::min(glm::distance(root, goal), upperLength + lowerLength);
    if (distance < 1e-5f)
        return;

    // The middle joint lies where the spheres around the root and around the goal meet.
    const Vec3 along = Normalized(goal - root);
    // Lengths of 5 and 5 with the goal 8 away put the middle joint 4 ahead and 3 aside. The floor
    // of 0 below keeps the root real when the spheres do not meet.
    const float ahead = (upperLength * upperLength - lowerLength * lowerLength + distance * distance) / (2 * distance);
    const float aside = std::sqrt(std::max(upperLength * upperLength - ahead * ahead, 0.0f));
    const Vec3 middle = along * ahead + Normalized(bend - along * glm::dot(bend, along)) * aside;

    Swing(upper, lower.Position() - root, middle, weight);
    // Positions are read again because the first swing has moved both joints.
    Swing(lower, end.Position() - lower.Position(), goal - lower.Position(), weight);
}

} // namespace Engine::Ik
