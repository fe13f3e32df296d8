/*
 * Writes the figure's movements as code instead of recorded data. Each clip is a function from a
 * phase to a pose: Make wraps it so that the joints it is given are seen through a Pose, whose
 * chained calls set bone angles. Clips are built on first request, kept in statics and shared from
 * then on. Within a chain order matters, since most Pose calls replace what a bone had, while Hips
 * adds to it.
 */
#include "art/clips.hpp"

namespace Art {

// Multiplying by the side mirrors the outward angle, so the same numbers give the mirrored pose on
// the other arm. Earlier turns of both bones are replaced.
Pose& Pose::Arm(Side side, float forward, float out, float elbow) {
    (*this)[OnSide(Bone::LeftArm, side)].turn = {-forward, 0, out * static_cast<float>(side)};
    (*this)[OnSide(Bone::LeftForeArm, side)].turn = {-elbow, 0, 0};
    return *this;
}

// The knee bends with the opposite sign to the elbow, so a positive angle folds the shin
// backwards.
Pose& Pose::Leg(Side side, float forward, float knee, float out) {
    (*this)[OnSide(Bone::LeftUpLeg, side)].turn = {-forward, 0, out * static_cast<float>(side)};
    (*this)[OnSide(Bone::LeftLeg, side)].turn = {knee, 0, 0};
    return *this;
}

// The thigh goes forward by the angle, the knee back by twice that, and the foot by minus the
// angle, which sums to zero and keeps the sole level. Thigh and shin both lean by the angle, so
// the hips drop by (1 - cos) of the leg's length: half of it at 60 degrees.
Pose& Pose::Crouch(float degrees) {
    const float legLength = -RestOf(Bone::LeftLeg).offset.y - RestOf(Bone::LeftFoot).offset.y;
    (*this)[Bone::LeftFoot].turn = (*this)[Bone::RightFoot].turn = {-degrees, 0, 0};
    return Legs(degrees, 2 * degrees, 3).Hips({0, (std::cos(glm::radians(degrees)) - 1) * legLength, 0});
}

Pose& Pose::Spine(Vec3 turn) {
    (*this)[Bone::Spine].turn = turn;
    return *this;
}

Pose& Pose::Head(Vec3 turn) {
    (*this)[Bone::Head].turn = turn;
    return *this;
}

// Adds, unlike the other setters, so a shift given after Crouch keeps the drop that Crouch made.
Pose& Pose::Hips(Vec3 shift, Vec3 turn) {
    (*this)[Bone::Hips].shift += shift;
    (*this)[Bone::Hips].turn += turn;
    return *this;
}

namespace Clips {
namespace {

void Breathe(Pose& pose, float phase) {
    const float breath = Wave(phase);
    pose.Crouch(7 + 4 * breath).Spine({1.5f * breath, 0, 0}).Head({-2 * breath, 0, 0}).Arms(2, 12 - 2 * breath, 14);
}

// Breathe sets the base pose, and each case then replaces only the limbs it names. Variant 0 has
// no case and just breathes.
void HoldStill(Pose& pose, float phase, int variant) {
    const float sway = Wave(phase);
    // A whole multiple of the phase, so the shiver closes its loop wherever the sway does.
    const float shiver = Wave(phase * 9);
    Breathe(pose, phase);
    switch (variant) {
    case 1: // Frozen in mid-stride.
        pose.Leg(Left, 28, 25)
            .Leg(Right, -22, 18)
            .Arm(Left, -35, 14, 60)
            .Arm(Right, 45, 14, 80)
            .Spine({8, 0, 2 * sway});
        break;
    case 2: // Balancing on one leg.
        pose.Leg(Right, 55, 95)
            .Arm(Left, 0, 80 + 9 * sway, 10)
            .Arm(Right, 0, 80 - 9 * sway, 10)
            .Spine({0, 0, -5 * sway});
        break;
    case 3: // Hands up.
        pose.Arms(10, 140 + 2 * shiver, 30).Head({-6, 8 * sway, 0});
        break;
    case 4: // Cowering.
        pose.Crouch(26).Spine({18, 0, shiver}).Arms(95, 20, 85).Head({10, 0, 0});
        break;
    case 5: // Looking about.
        pose.Arms(-18, 30, 65).Head({0, 32 * sway, 0});
        break;
    case 6: // Stiff as a board.
        pose.Arms(0, 6, 0).Spine({-5, 0, shiver * 0.8f}).Head({-8, 0, 0});
        break;
    default:
        break;
    }
}

void Stride(Pose& pose, float phase, float vigour) {
    for (const Side side : {Left, Right}) {
        // Puts the right leg half a cycle behind the left.
        const float own = phase + (side == Left ? 0 : 0.5f);
        // Cut off at zero, so the knee bends further only while the leg swings and otherwise stays
        // at its base of 14 degrees.
        const float lift = std::max(Wave(own + 0.3f), 0.0f);
        pose.Leg(side, (10 + 48 * Wave(own)) * vigour, (14 + 85 * lift) * vigour);
        // The minus sign swings each arm against the leg on its own side.
        pose.Arm(side, -58 * Wave(own) * vigour, 14, 80 * vigour);
    }
    // The bob runs at twice the phase, once for each step.
    pose.Hips({0, (0.05f * Wave(2 * phase - 0.15f) - 0.01f) * vigour, 0}, {0, 6 * Wave(phase), 0});
    pose.Spine({12 * vigour, -14 * Wave(phase) * vigour, 0}).Head({-9 * vigour, 8 * Wave(phase) * vigour, 0});
}

// `recoil` goes from 0, the steady aim, to 1, the full kick: the spine moves from 4 to -8 degrees
// and the right elbow from 24 to 46.
void TakeAim(Pose& pose, float recoil) {
    pose.Leg(Left, 14, 10, 5).Leg(Right, -12, 6, 5).Spine({4 - 12 * recoil, 0, 0}).Head({4, 0, -6});
    pose.Arm(Right, 70 + 10 * recoil, -6, 24 + 22 * recoil).Arm(Left, 82 + 14 * recoil, -48, 14);
}

// A parabola that is 0 at phases 0 and 1 and peaks at 1 halfway; at 0.25 it gives 0.75.
float Arc(float phase) {
    return 4 * phase * (1 - phase);
}

} // namespace

// Any `pose` already in the settings is overwritten. The writer is moved into the closure and so
// lives as long as the clip.
ClipPtr Make(ClipSettings settings, std::function<void(Pose&, float)> write) {
    settings.pose = [write = std::move(write)](std::span<JointKey> joints, float phase) {
        Pose pose{joints};
        write(pose, phase);
    };
    return std::make_shared<Clip>(AnimatedBoneCount, std::move(settings));
}

// Each variant is made when first asked for. A number outside 0 to 6 throws from `at`, a negative
// one too, because the cast makes it huge.
const ClipPtr& Idle(int variant) {
    static std::array<ClipPtr, IdleCount> clips;
    ClipPtr& clip = clips.at(static_cast<std::size_t>(variant));
    if (!clip)
        clip = Make({2.4f}, [variant](Pose& pose, float phase) { HoldStill(pose, phase, variant); });
    return clip;
}

const ClipPtr& Run() {
    static const ClipPtr clip = Make({0.56f}, [](Pose& pose, float phase) { Stride(pose, phase, 1); });
    return clip;
}

// A cycle covers 1.2 m in 0.8 s, so a change to either number alone changes the walking speed.
const ClipPtr& Walk() {
    static const ClipPtr clip =
        Make({.seconds = 0.8f, .rootMotion = [](float phase) { return Vec3{0, 0, 1.2f * phase}; }},
             [](Pose& pose, float phase) { Stride(pose, phase, 0.5f); });
    return clip;
}

const ClipPtr& Dance() {
    static const ClipPtr clip = Make({1}, [](Pose& pose, float phase) {
        const float swing = Wave(phase);
        // The knees bounce twice for each swing of the hips.
        pose.Crouch(20 + 14 * Wave(2 * phase + 0.25f)).Hips({0.07f * swing, 0, 0}, {0, 20 * swing, 0});
        pose.Spine({0, -10 * swing, 11 * swing}).Head({4 * Wave(2 * phase), 0, 9 * swing});
        pose.Arm(Left, 15, 100 + 50 * swing, 45).Arm(Right, 15, 100 - 50 * swing, 45);
    });
    return clip;
}

const ClipPtr& Victory() {
    static const ClipPtr clip = Make({0.8f}, [](Pose& pose, float phase) {
        // Splits the cycle into a leap and a landing. At 0.31 the leap peaks with the hips 0.36
        // up; at 0.81 the squat is deepest, at Crouch(36). Both arcs are 0 at the split and at the
        // ends, so the pose never jumps.
        constexpr float LandsAt = 0.62f;
        const float height = phase < LandsAt ? Arc(phase / LandsAt) : 0;
        const float squat = phase < LandsAt ? 0 : Arc((phase - LandsAt) / (1 - LandsAt));
        pose.Crouch(6 + 30 * squat).Hips({0, 0.36f * height, 0}).Spine({10 * squat - 8 * height, 0, 0});
        pose.Arms(8, 135 + 18 * height - 30 * squat, 12 + 40 * squat).Head({-14 * height, 0, 0});
    });
    return clip;
}

const ClipPtr& Sad() {
    static const ClipPtr clip = Make({2.4f}, [](Pose& pose, float phase) {
        pose.Crouch(12).Spine({20 + 2 * Wave(phase), 0, 0}).Head({24, 12 * Wave(phase), 0}).Arms(20, 6, 4);
    });
    return clip;
}

const ClipPtr& Sit() {
    static const ClipPtr clip = Make({2.4f}, [](Pose& pose, float phase) {
        // A thigh raised by 84 with the knee bent by 78 leaves the shin within 6 degrees of
        // upright.
        pose.Hips({0, -0.17f, 0}).Legs(84, 78, 6).Arms(22, 8, 48).Spine({1.5f * Wave(phase), 0, 0});
    });
    return clip;
}

// The first call makes both clips, whichever leg is asked for.
const ClipPtr& Hop(Side standingLeg) {
    const auto make = [](Side side) {
        const auto rise = [](float phase) { return Vec3{0, 0.16f * Arc(phase), 0}; };
        return Make({.seconds = 0.42f, .rootMotion = rise}, [side](Pose& pose, float phase) {
            const float air = Arc(phase);
            // The standing leg is straight at the top of the hop and bent by Crouch(24) at its
            // ends. Leg must follow Crouch, which would otherwise overwrite the raised leg. The
            // hips go down by LimpLift to cancel the lift of the rig.
            pose.Crouch(24 * (1 - air)).Hips({0, -LimpLift, 0}).Leg(static_cast<Side>(-side), 30, 70);
            pose.Spine({12, 0, -7.0f * static_cast<float>(side)}).Arms(0, 50 + 45 * air, 25);
        });
    };
    static const ClipPtr left = make(Left);
    static const ClipPtr right = make(Right);
    return standingLeg == Left ? left : right;
}

const ClipPtr& Crawl() {
    static const ClipPtr clip = Make({0.8f}, [](Pose& pose, float phase) {
        const float pull = Wave(phase);
        pose.Hips({0, -0.52f - LimpLift, -0.3f}, {78, 0, 0}).Spine({-14, 0, 9 * pull}).Head({-42, 0, 0});
        // The reaching arm straightens as it goes out: at a pull of 1 the left is at 160 with its
        // elbow at 5, the right at 70 with its elbow at 65.
        pose.Arm(Left, 115 + 45 * pull, 25, 35 - 30 * pull).Arm(Right, 115 - 45 * pull, 25, 35 + 30 * pull);
    });
    return clip;
}

const ClipPtr& GetUp() {
    static const ClipPtr clip = Make({.seconds = 0.5f, .loops = false}, [](Pose& pose, float phase) {
        const float down = Keyed<float>(phase, {{0.3f, 1}, {1, 0}});
        // Rises from Crouch(65) to Crouch(7), the middle of the breathing idle's range, so the two
        // join closely.
        pose.Crouch(7 + 58 * down).Spine({45 * down, 0, 0}).Head({-20 * down, 0, 0}).Arms(60 * down, 18, 14);
    });
    return clip;
}

const ClipPtr& Jump() {
    static const ClipPtr clip = Make({.seconds = 0.9f, .loops = false}, [](Pose& pose, float phase) {
        // Two squats, for take-off and landing. The 0.2 at either end gives Crouch(6.8), close to
        // the idle's 7.
        const float squat = Keyed<float>(phase, {{0, 0.2f}, {0.1f, 1}, {0.25f, 0}, {0.7f, 0}, {0.82f, 1}, {1, 0.2f}});
        const float air = Keyed<float>(phase, {{0.12f, 0}, {0.35f, 1}, {0.55f, 1}, {0.78f, 0}});
        // In the air the crouch tucks the legs but also lowers the hips, so the body rises by less
        // than the 0.25 written here.
        pose.Crouch(34 * squat + 30 * air).Hips({0, 0.25f * air, 0}).Spine({18 * squat, 0, 0});
        pose.Arms(30 * air - 25 * squat, 15 + 85 * air, 25);
    });
    return clip;
}

const ClipPtr& FallBack() {
    static const ClipPtr clip = Make({.seconds = 0.8f, .loops = false}, [](Pose& pose, float phase) {
        // Hits the ground at 0.55, rebounds slightly to 0.92, then settles. The flail is back at 0
        // by the end, which leaves the limbs at rest.
        const float over = Keyed<float>(phase, {{0, 0}, {0.55f, 1}, {0.72f, 0.92f}, {0.9f, 1}});
        const float flail = Arc(phase);
        pose.Hips({0, 0.25f * flail - 0.53f * over, -0.6f * over}, {-86 * over, 0, 0}).Head({14 * over, 20 * over, 0});
        pose.Arms(70 * flail, 15 + 60 * over, 20)
            .Leg(Left, 55 * flail, 10, 14 * over)
            .Leg(Right, 30 * flail, 10, 14 * over);
    });
    return clip;
}

const ClipPtr& Attention() {
    static const ClipPtr clip = Make({3}, [](Pose& pose, float phase) {
        pose.Spine({Wave(phase) - 2, 0, 0}).Arm(Left, 0, 8, 4).Arm(Right, 22, 16, 148);
    });
    return clip;
}

const ClipPtr& Aim() {
    static const ClipPtr clip = Make({2}, [](Pose& pose, float phase) { TakeAim(pose, 0.04f * Wave(phase)); });
    return clip;
}

const ClipPtr& Fire() {
    static const ClipPtr clip = Make({.seconds = 0.6f, .loops = false}, [](Pose& pose, float phase) {
        // Begins and ends at no recoil, so it joins onto Aim. The peak comes at 0.25 of 0.6 s, or
        // 0.15 s in.
        TakeAim(pose, Keyed<float>(phase, {{0.1f, 0}, {0.25f, 1}, {0.8f, 0}}));
    });
    return clip;
}

} // namespace Clips
} // namespace Art
