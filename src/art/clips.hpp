#pragma once

#include "art/skeleton.hpp"
#include "engine/animation/clip.hpp"

namespace Art {

/// A figure's pose while a clip is written. Angles are degrees, and mean the same on both sides.
class Pose {
public:
    explicit Pose(std::span<JointKey> joints) : _joints(joints) {}

    JointKey& operator[](Bone bone) { return _joints[static_cast<std::size_t>(bone)]; }

    /// From hanging down, raised `forward` and `out` to the side; 180 either way is straight up.
    Pose& Arm(Side side, float forward, float out, float elbow);
    Pose& Arms(float forward, float out, float elbow) {
        return Arm(Left, forward, out, elbow).Arm(Right, forward, out, elbow);
    }
    Pose& Leg(Side side, float forward, float knee, float out = 0);
    Pose& Legs(float forward, float knee, float out = 0) {
        return Leg(Left, forward, knee, out).Leg(Right, forward, knee, out);
    }
    /// Lowers the hips by bending both knees, with the feet flat where they are.
    Pose& Crouch(float degrees);
    /// Both: x bows forward, y turns to the right, z tilts to the left.
    Pose& Spine(Vec3 turn);
    Pose& Head(Vec3 turn);
    /// Moves and turns the whole body, on top of what it has.
    Pose& Hips(Vec3 shift, Vec3 turn = {});

private:
    std::span<JointKey> _joints;
};

/// The movements of the figure.
namespace Clips {

/// A level's own clip; `settings` give its length, looping, events and root motion.
ClipPtr Make(ClipSettings settings, std::function<void(Pose& pose, float phase)> write);

inline constexpr int IdleCount = 7;
/// The first only breathes; the others are ways of holding still with nerves.
const ClipPtr& Idle(int variant = 0);
const ClipPtr& Run();
/// Its root motion goes forward at 1.5 m a second.
const ClipPtr& Walk();
const ClipPtr& Dance();
const ClipPtr& Victory();
const ClipPtr& Sad();
/// The seat is 0.42 m high.
const ClipPtr& Sit();

/// The hop and the crawl are made for a rig that is lifted by this many metres.
inline constexpr float LimpLift = 0.3f;
/// Its root motion rises and falls by half the height of the hop.
const ClipPtr& Hop(Side standingLeg);
const ClipPtr& Crawl();

// These play once.

const ClipPtr& GetUp();
/// Takes 0.9 s, in place.
const ClipPtr& Jump();
/// Knocked over backwards; ends lying on the ground.
const ClipPtr& FallBack();

// For the soldier.

const ClipPtr& Attention();
const ClipPtr& Aim();
/// From the aim: the recoil, and back.
const ClipPtr& Fire();

} // namespace Clips
} // namespace Art
