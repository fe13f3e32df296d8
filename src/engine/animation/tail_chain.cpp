/*
 * Puts each link's tip on a damped spring in world space, drawn to where the rest rotation would
 * hold it, and turns the joint after it. Links are stepped root first, so a link's rest tip
 * already includes the swing of those before it.
 */
#include "engine/animation/tail_chain.hpp"

#include "engine/animation/ik.hpp"
#include "engine/time/time.hpp"

namespace Engine {

TailChain::TailChain(const std::vector<Ref<SceneObject>>& joints, Vec3 tip) : _tip(tip) {
    for (const Ref<SceneObject>& joint : joints)
        _links.push_back({joint, joint->LocalRotation()});
}

void TailChain::OnEnable() {
    for (Link& link : _links) {
        // Starting at the current tip without speed keeps a re-enabled chain from springing out of
        // an old position.
        link.tipPosition = link.joint->ToWorld(_tip);
        link.tipVelocity = {};
    }
}

void TailChain::OnLateUpdate() {
    constexpr float Stiffness = 260;
    constexpr float Damping = 5;
    constexpr float WidestSwingDegrees = 50;
    const float seconds = Time::Delta();
    for (Link& link : _links) {
        // Undoes the last frame's swing, which would otherwise shift the rest tip.
        SceneObject& joint = link.joint->SetLocalRotation(link.restRotation);
        const Vec3 rest = joint.ToWorld(_tip);
        // An implicit step, which stays stable through the longest frame.
        link.tipVelocity = (link.tipVelocity + (rest - link.tipPosition) * Stiffness * seconds) /
                           (1 + Damping * seconds + Stiffness * seconds * seconds);
        link.tipPosition =
            MoveTowards(rest, link.tipPosition + link.tipVelocity * seconds, glm::distance(rest, joint.Position()));
        Ik::Look(joint, link.tipPosition, amount, WidestSwingDegrees, _tip);
    }
}

} // namespace Engine
