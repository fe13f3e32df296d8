#pragma once

#include "engine/animation/animator.hpp"
#include "game/game.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {

struct HandRigValues {
    /// Poses the body first; the rig bends it further.
    Ref<Animator> _bodyAnimator;
    Ref<SceneObject> _hand;
    Ref<SceneObject> _handGoal;
    /// The world direction in which the elbow bends out.
    Vec3 _elbowBend{1, -1, 0};
    Ref<SceneObject> _head;
    Ref<SceneObject> _lookGoal;
};

/// Brings a figure's hand to a goal and turns its head to another, as far as its weight says: 0 leaves the body's
/// own pose, 1 follows the goals fully.
class HandRigConstraint : public Behaviour, public Wired<HandRigValues> {
public:
    float weight = 0;

private:
    void OnEnable() override { _bodyAnimator->Posed.Add(this, &HandRigConstraint::Apply); }
    void OnDisable() override { _bodyAnimator->Posed.Remove(this, &HandRigConstraint::Apply); }
    void Apply();
};

} // namespace Game::Minigames::SlapMiniGame::Scripts
