#pragma once

#include "engine/animation/animator.hpp"
#include "engine/scene/behaviour.hpp"

#include <array>

namespace Engine {

/// One goal of a `FullBodyIk`, in world space.
struct IkEffector {
    /// The joint that is brought to the goal.
    Ref<SceneObject> bone;
    /// While it lives, the goal is read from it at each solve; once it is gone, the last goal stays.
    Ref<SceneObject> target;
    Vec3 position;
    Quat rotation;
    /// From 0, which leaves the body as it is posed, to 1, which brings the joint as near as the body lets it.
    float positionWeight = 0;
    /// How far the end of a limb is turned to `rotation`.
    float rotationWeight = 0;
};

/// The joints of a body: a root that carries everything, a spine that carries the head and the arms, and four limbs
/// of two joints each. A limb is named by its end, whose parent and grandparent are the middle and upper joint.
struct FullBodyRig {
    Ref<SceneObject> root;
    Ref<SceneObject> spine;
    Ref<SceneObject> head;
    /// The point of the head that a head effector brings to its goal, in the head joint's space.
    Vec3 headCenter;
    Ref<SceneObject> leftHand;
    Ref<SceneObject> rightHand;
    Ref<SceneObject> leftFoot;
    Ref<SceneObject> rightFoot;
    /// Which way elbows and knees point, in the root's space; x points away from the middle of the body.
    Vec3 elbowBend{0.6f, 0, -1};
    Vec3 kneeBend{0.2f, 0, 1};
};

class IkHeadEffector;

/// Bends a whole body after its goals, once it has been posed: the goals that the limbs cannot reach pull the root
/// along, weighed against one another, then the spine turns towards the head's goal and each limb reaches for its own.
/// It bends from the pose that its object's `Animator` gives each frame; without one, from the pose that the joints
/// had when it was enabled.
class FullBodyIk : public Behaviour {
public:
    /// The effectors, in the order in which `Effectors` lists them.
    enum class Part {
        Body,
        LeftShoulder,
        RightShoulder,
        LeftThigh,
        RightThigh,
        LeftHand,
        RightHand,
        LeftFoot,
        RightFoot
    };
    static constexpr int EffectorCount = 9;
    /// Passes over the pull of the root, which settles where the stretched goals balance.
    static constexpr int PullIterations = 12;
    /// The widest turn of the spine towards a head goal, in degrees.
    static constexpr float SpineMostDegrees = 50;

    /// The body effector moves the spine, and the shoulders and thighs the upper joints of the limbs: all of them only
    /// by pulling the root.
    explicit FullBodyIk(FullBodyRig rig);

    const FullBodyRig& References() const { return _rig; }
    IkEffector& Effector(Part part) { return _effectors[static_cast<std::size_t>(part)]; }
    std::array<IkEffector, EffectorCount>& Effectors() { return _effectors; }

    /// Bends the joints from where they stand now.
    void Solve();

private:
    friend class IkHeadEffector;

    struct JointPose {
        Ref<SceneObject> joint;
        Vec3 position;
        Quat rotation;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnPosed();
    void Pull();
    void Reach(const IkEffector& effector, Vec3 bend);
    Vec3 BendOf(const SceneObject& end, Vec3 hint) const;
    std::vector<Ref<IkHeadEffector>> LiveHeads();

    FullBodyRig _rig;
    std::array<IkEffector, EffectorCount> _effectors;
    std::vector<Ref<IkHeadEffector>> _heads;
    Ref<Animator> _animator;
    /// The pose to bend from when no animator gives one.
    std::vector<JointPose> _restPose;
};

/// A goal for the head of a `FullBodyIk`: its own object's position and rotation.
class IkHeadEffector : public Behaviour {
public:
    float positionWeight = 0;
    float rotationWeight = 0;

    Ref<FullBodyIk> Ik() const { return _ik; }
    /// Hands the goal to that solver, and takes it from the one before.
    void SetIk(Ref<FullBodyIk> ik);

private:
    void OnDestroy() override { SetIk({}); }

    Ref<FullBodyIk> _ik;
};

} // namespace Engine
