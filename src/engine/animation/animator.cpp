/*
 * Plays a clip on each layer, combines the layers and writes the result to the joints. In a step,
 * each layer first follows its transitions, which read the parameters, and then advances its clip
 * into its own pose; only after that are the joints posed and `Posed` raised. Layers hold raw
 * pointers into the graph, which `_graph` keeps alive.
 */
#include "engine/animation/animator.hpp"

#include "engine/scene/scene.hpp"
#include "engine/time/time.hpp"

#include <stdexcept>

namespace Engine {

Animator::Animator(const std::vector<Ref<SceneObject>>& joints, AnimatorGraphPtr graph) : _graph(std::move(graph)) {
    for (const Ref<SceneObject>& joint : joints)
        _bones.push_back({joint, joint->LocalPosition(), joint->LocalRotation()});
    // Each layer needs at least one state, or `at(0)` throws.
    for (const AnimatorLayer& layer : *_graph)
        _layers.push_back(
            {.layer = &layer, .state = &layer.states.at(0), .pose = std::vector<JointPose>(joints.size())});
}

int Animator::GetInt(ParameterId parameter) const {
    const auto found = std::ranges::find(_parameters, parameter, &std::pair<ParameterId, int>::first);
    return found == _parameters.end() ? 0 : found->second;
}

void Animator::SetInt(ParameterId parameter, int value) {
    const auto found = std::ranges::find(_parameters, parameter, &std::pair<ParameterId, int>::first);
    if (found == _parameters.end())
        _parameters.emplace_back(parameter, value);
    else
        found->second = value;
}

void Animator::Play(std::string_view state, int layer) {
    Enter(_layers.at(static_cast<std::size_t>(layer)), state, 0);
}

const std::string& Animator::StateName(int layer) const {
    return _layers.at(static_cast<std::size_t>(layer)).state->name;
}

void Animator::StepAll() {
    // Iterates over a copy, because handlers called during a step may add or remove animators. The
    // check of each reference passes over those destroyed meanwhile.
    for (const Ref<Animator>& animator : std::vector(Scene::Every<Animator>())) {
        if (animator && animator->IsRunning())
            Log::Guarded([&] { animator->Step(Time::Delta() * animator->speed); });
    }
}

void Animator::OnEnable() {
    constexpr float RecoverySeconds = 0.35f;
    if (!_hasPosed)
        return;
    Playback& base = _layers.front();
    for (std::size_t index = 0; index < _bones.size(); ++index) {
        // Reverses the sums in `PoseBones`: a joint's rotation there is rest times pose, so the
        // pose is the inverse of rest times the current rotation. It is written to `pose` as well,
        // so that a transition taken in the next step, which copies `pose`, also blends from where
        // the joints were left.
        if (const Bone& bone = _bones[index]; bone.object)
            base.pose[index] = {glm::inverse(bone.restRotation) * bone.object->LocalRotation(),
                                bone.object->LocalPosition() - bone.restPosition};
    }
    base.blendFrom = base.pose;
    base.blendLeft = base.blendSeconds = RecoverySeconds;
}

void Animator::Step(float seconds) {
    for (Playback& playback : _layers) {
        FollowTransitions(playback);
        Advance(playback, seconds);
    }
    // A handler called from `Advance` may have disabled this animator; its joints are then left as
    // they are.
    if (!IsRunning())
        return;
    PoseBones();
    _hasPosed = true;
    Posed.Raise();
}

void Animator::FollowTransitions(Playback& playback) {
    // Time counts runs of the clip, so below 1 the first run is not over.
    const bool mustPlayOn = playback.state->playsOut && playback.time < 1;
    for (const Transition& transition : playback.layer->transitions) {
        if (!std::ranges::all_of(transition.when,
                                 [&](const Condition& is) { return GetInt(is.parameter) == is.value; }))
            continue;
        const bool isTriggered = std::ranges::any_of(transition.when, &Condition::isTrigger);
        if ((mustPlayOn && !isTriggered) || (!transition.from.empty() && transition.from != playback.state->name))
            continue;
        // Triggers are cleared only here, once all conditions hold and the source state fits. One
        // set too early therefore stays set until a transition can use it.
        for (const Condition& condition : transition.when) {
            if (condition.isTrigger)
                SetInt(condition.parameter, false);
        }
        // Before the joints have first been posed there is no earlier pose to blend from, so the
        // change is a cut.
        if (isTriggered || transition.to != playback.state->name)
            Enter(playback, transition.to, _hasPosed ? transition.blendSeconds : 0);
        return;
    }
}

void Animator::Enter(Playback& playback, std::string_view state, float blendSeconds) {
    const auto found = std::ranges::find(playback.layer->states, state, &AnimatorState::name);
    if (found == playback.layer->states.end())
        throw std::invalid_argument("The animator has no state named " + std::string{state});
    playback.state = &*found;
    playback.time = 0;
    // `pose` is what the layer last showed, even halfway through another blend, so a new blend
    // starts without a jump. With a `blendSeconds` of 0, `Advance` skips the blend.
    playback.blendFrom = playback.pose;
    playback.blendLeft = playback.blendSeconds = blendSeconds;
}

void Animator::Advance(Playback& playback, float seconds) {
    const Clip& clip = *playback.state->clip;
    // The offset is added only for sampling and kept out of `playback.time`, so `playsOut` and
    // `StateTime` still count from the state's start.
    const float offset = clip.Settings().loops ? loopOffset : 0;
    const float from = playback.time + offset;
    // Seconds become runs: 0.5 s of a 2 s clip at speed 1 adds 0.25.
    playback.time += seconds * playback.state->speed / clip.Settings().seconds;
    const float to = playback.time + offset;

    clip.Sample(to, playback.pose);
    // A blend lasts as long whichever way the clip plays, and none is under way until a state is entered.
    playback.blendLeft = std::max(playback.blendLeft - std::abs(seconds), 0.0f);
    if (playback.blendLeft > 0) {
        // This is the old pose's share, falling from 1 to 0. With 0.05 s of 0.2 s left, smoothstep
        // at 0.25 gives about 0.16. `blendSeconds` cannot be 0 here, as `blendLeft` starts equal
        // to it and only falls.
        const float share = glm::smoothstep(0.0f, playback.blendSeconds, playback.blendLeft);
        for (std::size_t index = 0; index < _bones.size(); ++index)
            playback.pose[index] = playback.pose[index].Towards(playback.blendFrom[index], share);
    }

    // Only the first layer carries the character, so clips on the layers above cannot move it a
    // second time.
    if (&playback == &_layers.front()) {
        const Vec3 moved = clip.RootMotionAt(to) - clip.RootMotionAt(from);
        if (appliesRootMotion)
            Object().SetPosition(Object().ToWorld(moved));
        RootMoved.Raise(moved);
    }
    RaiseEventsBetween(clip, from, to);
}

void Animator::RaiseEventsBetween(const Clip& clip, float from, float to) {
    for (const ClipEvent& event : clip.Settings().events) {
        // The first time at or after `from` when a looping clip reaches the event: from 1.9 with
        // phase 0.25, ceil(1.65) + 0.25 = 2.25. As `from` counts and `to` does not, an event
        // exactly on the border of two steps is raised once.
        const float next = clip.Settings().loops ? std::ceil(from - event.phase) + event.phase : event.phase;
        if (from <= next && next < to)
            ClipEventReached.Raise(event.name);
    }
}

void Animator::PoseBones() {
    for (std::size_t index = 0; index < _bones.size(); ++index) {
        JointPose pose = _layers.front().pose[index];
        // Layers apply in order, each pulling the result so far towards its own pose: at weight 1
        // it replaces what lies below, at 0 it changes nothing.
        for (const Playback& above : std::span{_layers}.subspan(1)) {
            const std::vector<int>& driven = above.layer->joints;
            if (driven.empty() || std::ranges::count(driven, static_cast<int>(index)) > 0)
                pose = pose.Towards(above.pose[index], above.weight);
        }
        const Bone& bone = _bones[index];
        if (SceneObject* object = bone.object.Get())
            object->SetLocalPosition(bone.restPosition + pose.shift)
                .SetLocalRotation(bone.restRotation * pose.rotation);
    }
}

} // namespace Engine
