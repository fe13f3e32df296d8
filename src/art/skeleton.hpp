#pragma once

#include "art/palette.hpp"
#include "engine/math/math.hpp"

#include <array>

namespace Art {

/// The joints of every figure, parents first. At rest the figure stands 1.8 m tall on its origin, faces +z with its
/// arms hanging, and no joint is turned; its left side is at -x.
enum class Bone {
    Hips,
    Spine,
    Head,
    LeftArm,
    LeftForeArm,
    LeftHand,
    RightArm,
    RightForeArm,
    RightHand,
    LeftUpLeg,
    LeftLeg,
    LeftFoot,
    RightUpLeg,
    RightLeg,
    RightFoot,
    Tuft, ///< The pompom or plume; it swings by itself, and no clip drives it.
};

inline constexpr int BoneCount = static_cast<int>(Bone::Tuft) + 1;
inline constexpr int AnimatedBoneCount = static_cast<int>(Bone::Tuft);

enum Side { Left = -1, Right = 1 };

/// The counterpart on `side` of a bone of the left side.
constexpr Bone OnSide(Bone left, Side side) {
    return static_cast<Bone>(static_cast<int>(left) + (side == Right ? 3 : 0));
}

struct BoneRest {
    const char* name;
    Bone parent; ///< The hips are their own.
    Vec3 offset;
};

const BoneRest& RestOf(Bone bone);

/// The middle of the head, in the head joint's space, and its radius.
inline const Vec3 HeadCenter{0, 0.27f, 0};
inline constexpr float HeadRadius = 0.31f;

} // namespace Art
