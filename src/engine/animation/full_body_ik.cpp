/*
 * Bends a body in stages: goals are read from their targets, the root is shifted until the
 * stretched goals balance, the spine swings towards the head goals, each limb bends, and last the
 * head takes its rotation. The order matters because each stage moves joints that later ones
 * measure from. Within a frame the solve is started by the animator's `Posed` event or, without an
 * animator, by the late update. Head effectors enter the solver's list through `SetIk` and leave
 * it in `LiveHeads`.
 */
#include "engine/animation/full_body_ik.hpp"

#include "engine/animation/ik.hpp"

namespace Engine {
namespace {

// Relies on the enum listing the four limb ends last: values 5 to 8 are ends, 0 to 4 are joints
// that only pull.
bool IsLimbEnd(FullBodyIk::Part part) {
    return part >= FullBodyIk::Part::LeftHand;
}

Ref<SceneObject> UpperOf(const Ref<SceneObject>& end) {
    return end && end->Parent() ? end->Parent()->Parent() : Ref<SceneObject>{};
}

/// How far the goal lies beyond what a limb reaches with its upper joint where it is.
Vec3 LimbStretch(const SceneObject& end, Vec3 goal) {
    const SceneObject& middle = *end.Parent();
    const SceneObject& upper = *middle.Parent();
    const float upperLength = glm::distance(upper.Position(), middle.Position());
    const float lowerLength = glm::distance(middle.Position(), end.Position());
    const Vec3 along = goal - upper.Position();
    // With lengths 3 and 2 the reach is held between 1 and 5. A goal 7 away leaves a stretch of 2
    // towards it; one 0.5 away leaves 0.5 in the opposite direction, which pushes the root back.
    const float reach = std::clamp(glm::length(along), std::abs(upperLength - lowerLength), upperLength + lowerLength);
    return along - Normalized(along) * reach;
}

} // namespace

FullBodyIk::FullBodyIk(FullBodyRig rig) : _rig(std::move(rig)) {
    // The order must follow `Part`, because `Effector` uses the enum's value as the index.
    const std::array bones{
        _rig.spine,    UpperOf(_rig.leftHand), UpperOf(_rig.rightHand), UpperOf(_rig.leftFoot), UpperOf(_rig.rightFoot),
        _rig.leftHand, _rig.rightHand,         _rig.leftFoot,           _rig.rightFoot};
    for (std::size_t index = 0; index < bones.size(); ++index)
        _effectors[index].bone = bones[index];
}

void FullBodyIk::OnEnable() {
    _animator = Object().Get<Animator>();
    if (_animator) {
        _animator->Posed.Add(this, &FullBodyIk::OnPosed);
        return;
    }
    // Captured afresh at each enabling, so the pose held at that moment is the one that later
    // frames start from.
    _restPose.clear();
    const auto keep = [this](const Ref<SceneObject>& joint) {
        if (joint)
            _restPose.push_back({joint, joint->LocalPosition(), joint->LocalRotation()});
    };
    for (const Ref<SceneObject>& joint : {_rig.root, _rig.spine, _rig.head})
        keep(joint);
    for (const Ref<SceneObject>& end : {_rig.leftHand, _rig.rightHand, _rig.leftFoot, _rig.rightFoot}) {
        keep(end);
        keep(end ? end->Parent() : Ref<SceneObject>{});
        keep(UpperOf(end));
    }
}

void FullBodyIk::OnDisable() {
    if (_animator)
        _animator->Posed.Remove(this, &FullBodyIk::OnPosed);
}

void FullBodyIk::OnLateUpdate() {
    if (_animator)
        return;
    // Without this reset each solve would start from the last one's result, and the bends and the
    // root's shift would add up from frame to frame.
    for (const JointPose& pose : _restPose) {
        if (pose.joint)
            pose.joint->SetLocalPosition(pose.position).SetLocalRotation(pose.rotation);
    }
    Solve();
}

void FullBodyIk::OnPosed() {
    Solve();
}

std::vector<Ref<IkHeadEffector>> FullBodyIk::LiveHeads() {
    // A head that was destroyed or handed to another solver is dropped here, at the next solve,
    // rather than at the moment it leaves.
    std::erase_if(_heads, [this](const Ref<IkHeadEffector>& head) { return !head || head->Ik().Get() != this; });
    return _heads;
}

void FullBodyIk::Solve() {
    if (!_rig.root || !_rig.spine)
        return;
    for (IkEffector& effector : _effectors) {
        if (effector.target) {
            effector.position = effector.target->Position();
            effector.rotation = effector.target->Rotation();
        }
    }
    Pull();

    SceneObject& spine = *_rig.spine;
    for (const Ref<IkHeadEffector>& head : LiveHeads()) {
        if (!_rig.head || head->positionWeight <= 0)
            continue;
        // Put into the spine's own space, so that `Look` swings the line from the spine to the
        // head's centre onto the goal, not the spine's forward axis.
        const Vec3 toHead = _rig.head->ToWorld(_rig.headCenter) - spine.Position();
        Ik::Look(spine, head->Object().Position(), head->positionWeight, SpineMostDegrees,
                 Normalized(glm::inverse(spine.Rotation()) * toHead));
    }
    // The limbs follow the spine's turn because it carries the arms; solved earlier, the hands
    // would be swept off their goals.
    for (const Part part : {Part::LeftHand, Part::RightHand, Part::LeftFoot, Part::RightFoot}) {
        const bool isArm = part == Part::LeftHand || part == Part::RightHand;
        Reach(Effector(part), isArm ? _rig.elbowBend : _rig.kneeBend);
    }
    for (const Ref<IkHeadEffector>& head : LiveHeads()) {
        if (_rig.head && head->rotationWeight > 0)
            _rig.head->SetRotation(
                glm::slerp(_rig.head->Rotation(), head->Object().Rotation(), Clamp01(head->rotationWeight)));
    }
}

void FullBodyIk::Pull() {
    // Each pass overshoots, but by less each time: for a lone body goal of weight 1, an error of 1
    // becomes -0.5, then 0.25, and about 0.0002 after twelve passes.
    constexpr float Gain = 1.5f;
    for (int iteration = 0; iteration < PullIterations; ++iteration) {
        Vec3 pull{};
        float weights = 0;
        for (std::size_t index = 0; index < _effectors.size(); ++index) {
            const IkEffector& effector = _effectors[index];
            if (!effector.bone || effector.positionWeight <= 0)
                continue;
            const Vec3 stretch = IsLimbEnd(static_cast<Part>(index)) ? LimbStretch(*effector.bone, effector.position)
                                                                     : effector.position - effector.bone->Position();
            pull += stretch * effector.positionWeight;
            weights += effector.positionWeight;
        }
        for (const Ref<IkHeadEffector>& head : LiveHeads()) {
            if (!_rig.head || head->positionWeight <= 0)
                continue;
            // The spine turns the head about itself, so only the distance from the spine counts.
            const Vec3 spine = _rig.spine->Position();
            const float length = glm::distance(spine, _rig.head->ToWorld(_rig.headCenter));
            const Vec3 along = head->Object().Position() - spine;
            pull += (along - Normalized(along) * length) * head->positionWeight;
            weights += head->positionWeight;
        }
        if (weights <= 0)
            return;
        // Strong goals are averaged by their total weight, while the floor of 1 keeps a lone weak
        // goal weak: at weight 0.2 it gives 0.2 of its stretch, times the gain, in each pass.
        _rig.root->Translate(pull * (Gain / std::max(weights, 1.0f)));
    }
}

void FullBodyIk::Reach(const IkEffector& effector, Vec3 bend) {
    if (!effector.bone || !UpperOf(effector.bone))
        return;
    if (effector.positionWeight > 0)
        Ik::Reach(*effector.bone, effector.position, BendOf(*effector.bone, bend), Clamp01(effector.positionWeight));
    // Comes after the reach, since turning the upper joints turns the end along with them.
    if (effector.rotationWeight > 0)
        effector.bone->SetRotation(
            glm::slerp(effector.bone->Rotation(), effector.rotation, Clamp01(effector.rotationWeight)));
}

Vec3 FullBodyIk::BendOf(const SceneObject& end, Vec3 hint) const {
    const SceneObject& root = *_rig.root;
    // The side is read from where the upper joint lies, not from the limb's name: at x = -0.2 a
    // hint of 0.6 becomes -0.6, so one hint serves both sides.
    const float side = root.ToLocal(end.Parent()->Parent()->Position()).x < 0 ? -1.0f : 1.0f;
    return root.Rotation() * Vec3{hint.x * side, hint.y, hint.z};
}

void IkHeadEffector::SetIk(Ref<FullBodyIk> ik) {
    if (_ik == ik)
        return;
    _ik = ik;
    if (_ik)
        _ik->_heads.emplace_back(this);
}

} // namespace Engine
