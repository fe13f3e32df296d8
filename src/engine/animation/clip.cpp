/*
 * Samples a clip's pose function once into evenly spaced frames and blends neighbouring frames for
 * any time asked. Root motion is computed from its function at each call instead.
 */
#include "engine/animation/clip.hpp"

namespace Engine {

JointPose JointPose::Towards(const JointPose& other, float share) const {
    // A quaternion and its negative are the same rotation, so a negative dot product flips the
    // sign to blend along the shorter way.
    const float sameWay = glm::dot(rotation, other.rotation) < 0 ? -share : share;
    return {glm::normalize(rotation * (1 - share) + other.rotation * sameWay), Lerp(shift, other.shift, share)};
}

Clip::Clip(int jointCount, ClipSettings settings)
    : _settings(std::move(settings)), _jointCount(static_cast<std::size_t>(jointCount)) {
    constexpr float FramesPerSecond = 30;
    constexpr int FewestIntervals = 16;
    _intervals = std::max(static_cast<int>(_settings.seconds * FramesPerSecond), FewestIntervals);
    // One frame more than there are intervals, so the last interval has an end to blend towards: 2
    // s give 60 intervals and 61 frames.
    for (int frame = 0; frame <= _intervals; ++frame) {
        std::vector<JointKey> keys(_jointCount);
        if (_settings.pose)
            _settings.pose(keys, static_cast<float>(frame) / static_cast<float>(_intervals));
        for (const JointKey& key : keys)
            _frames.push_back({Euler(key.turn), key.shift});
    }
}

float Clip::PhaseAt(float time) const {
    return _settings.loops ? glm::fract(time) : Clamp01(time);
}

void Clip::Sample(float time, std::span<JointPose> joints) const {
    const float at = PhaseAt(time) * static_cast<float>(_intervals);
    // When a clip holds its end, `at` equals `_intervals`. Staying in the last interval with a
    // share of 1 gives the final frame without reading past it.
    const int frame = std::min(static_cast<int>(at), _intervals - 1);
    const JointPose* before = &_frames[static_cast<std::size_t>(frame) * _jointCount];
    for (std::size_t joint = 0; joint < std::min(_jointCount, joints.size()); ++joint)
        joints[joint] = before[joint].Towards(before[_jointCount + joint], at - static_cast<float>(frame));
}

Vec3 Clip::RootMotionAt(float time) const {
    if (!_settings.rootMotion)
        return {};
    // Whole runs add up, so the distance does not jump back when a loop wraps: at 2.25 with 1.5 m
    // per run, it is 3 m plus the value at phase 0.25.
    const Vec3 perRun = _settings.rootMotion(1) - _settings.rootMotion(0);
    return _settings.rootMotion(PhaseAt(time)) + perRun * (_settings.loops ? std::floor(time) : 0);
}

} // namespace Engine
