#pragma once

#include "engine/scene/behaviour.hpp"

namespace Engine {

/// Lets a chain of joints that no clip drives trail behind its root and spring back: a tail, a tuft, a plume.
class TailChain : public Behaviour {
public:
    /// The joints come root first; `tip` is where each one's link ends, in its own space.
    TailChain(const std::vector<Ref<SceneObject>>& joints, Vec3 tip);

    /// From 0, stiff, to 1.
    float amount = 1;

private:
    struct Link {
        Ref<SceneObject> joint;
        Quat restRotation;
        Vec3 tipPosition;
        Vec3 tipVelocity;
    };

    void OnEnable() override;
    void OnLateUpdate() override;

    std::vector<Link> _links;
    Vec3 _tip;
};

} // namespace Engine
