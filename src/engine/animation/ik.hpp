#pragma once

#include "engine/scene/scene_object.hpp"

/// Bends joints that are already posed, from `Animator::Posed` or a late update. A weight of 0 leaves them alone.
namespace Engine::Ik {

/// Turns a joint so that `localAxis` points at `point`, but by no more than `mostDegrees`.
void Look(SceneObject& joint, Vec3 point, float weight = 1, float mostDegrees = 80, Vec3 localAxis = Axis::Forward);

/// Brings `end` as near to `goal` as the limb reaches, by turning its parent and its grandparent. The middle joint
/// bends out towards the world direction `bend`.
void Reach(SceneObject& end, Vec3 goal, Vec3 bend, float weight = 1);

} // namespace Engine::Ik
