#pragma once

#include "engine/math/math.hpp"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// How a joint differs from its rest pose, as a clip's author writes it: Euler angles, and metres.
struct JointKey {
    Vec3 turn;
    Vec3 shift;
};

/// The same, in the form in which poses are blended.
struct JointPose {
    Quat rotation;
    Vec3 shift;

    JointPose Towards(const JointPose& other, float share) const;
};

struct ClipEvent {
    float phase; ///< From 0 at the clip's start to 1 at its end.
    std::string name;
};

struct ClipSettings {
    float seconds = 1;
    bool loops = true;
    /// Fills in the joints, which come at rest, for a phase from 0 to 1.
    std::function<void(std::span<JointKey> joints, float phase)> pose;
    /// Where the clip has carried its character by a phase, in the character's own space.
    std::function<Vec3(float phase)> rootMotion;
    std::vector<ClipEvent> events;
};

/// A movement of a skeleton, written as a function and sampled once.
class Clip {
public:
    Clip(int jointCount, ClipSettings settings);

    const ClipSettings& Settings() const { return _settings; }
    /// `time` counts whole runs of the clip; past 1 it goes round, or holds the last pose.
    void Sample(float time, std::span<JointPose> joints) const;
    Vec3 RootMotionAt(float time) const;

private:
    float PhaseAt(float time) const;

    ClipSettings _settings;
    std::size_t _jointCount;
    int _intervals;
    std::vector<JointPose> _frames;
};

using ClipPtr = std::shared_ptr<const Clip>;

/// For writing clips: eases from each (phase, value) to the next, and holds the first and the last.
template <class T>
T Keyed(float phase, std::initializer_list<std::pair<float, T>> keys) {
    const std::pair<float, T>* from = keys.begin();
    for (const std::pair<float, T>& to : keys) {
        if (phase < to.first)
            return &to == from ? to.second
                               : Lerp(from->second, to.second, glm::smoothstep(from->first, to.first, phase));
        from = &to;
    }
    return from->second;
}

/// For writing clips: a sine wave that goes round once as `turns` goes from 0 to 1.
inline float Wave(float turns) {
    return std::sin(2 * Pi * turns);
}

} // namespace Engine
