#pragma once

#include "engine/animation/animator_graph.hpp"
#include "engine/scene/event.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

/// Poses joints from clips, on game time, while it is running. The joints' poses when it is made are their rest poses.
/// When it is enabled again it blends in from wherever they have been left, so a ragdoll gets up smoothly.
class Animator : public Component {
public:
    Animator(const std::vector<Ref<SceneObject>>& joints, AnimatorGraphPtr graph);

    /// With the name of a clip's event, as the clip passes it.
    Event<std::string_view> ClipEventReached;
    /// Each frame, with how far the first layer's clip has carried the character, in its own space.
    Event<Vec3> RootMoved;
    /// Each frame once the joints are posed: the moment to bend them further with `Ik`.
    Event<> Posed;

    /// How fast clips play; below 0 they play backwards.
    float speed = 1;
    /// Whether root motion moves this object.
    bool appliesRootMotion = false;
    /// Where looping clips begin, from 0 to 1, so that a crowd does not move in step.
    float loopOffset = 0;

    // A parameter that has not been set is 0, or false.

    int GetInt(ParameterId parameter) const;
    bool GetBool(ParameterId parameter) const { return GetInt(parameter) != 0; }
    void SetInt(ParameterId parameter, int value);
    void SetBool(ParameterId parameter, bool value) { SetInt(parameter, value); }
    void SetTrigger(ParameterId trigger) { SetInt(trigger, true); }

    /// Cuts to a state. Throws if the layer has none of that name.
    void Play(std::string_view state, int layer = 0);
    const std::string& StateName(int layer = 0) const;
    /// How many runs of its clip the state has played.
    float StateTime(int layer = 0) const { return _layers.at(static_cast<std::size_t>(layer)).time; }
    float LayerWeight(int layer) const { return _layers.at(static_cast<std::size_t>(layer)).weight; }
    /// From 0 to 1; every layer starts at 1.
    void SetLayerWeight(int layer, float weight) { _layers.at(static_cast<std::size_t>(layer)).weight = weight; }

    /// For `Application`.
    static void StepAll();

private:
    struct Bone {
        Ref<SceneObject> object;
        Vec3 restPosition;
        Quat restRotation;
    };

    struct Playback {
        const AnimatorLayer* layer;
        const AnimatorState* state;
        float time = 0;
        float weight = 1;
        float blendLeft = 0;
        float blendSeconds = 0;
        std::vector<JointPose> blendFrom;
        std::vector<JointPose> pose;
    };

    void OnEnable() override;
    void Step(float seconds);
    void FollowTransitions(Playback& playback);
    void Enter(Playback& playback, std::string_view state, float blendSeconds);
    void Advance(Playback& playback, float seconds);
    void RaiseEventsBetween(const Clip& clip, float from, float to);
    void PoseBones();

    AnimatorGraphPtr _graph;
    std::vector<Bone> _bones;
    std::vector<Playback> _layers;
    std::vector<std::pair<ParameterId, int>> _parameters;
    bool _hasPosed = false;
};

} // namespace Engine
