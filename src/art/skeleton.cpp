/*
 * Looks up a bone's name, parent and resting offset in one table, built on the first call and
 * shared by all callers.
 */
#include "art/skeleton.hpp"

namespace Art {

const BoneRest& RestOf(Bone bone) {
    using enum Bone;
    // Rows must follow the order of `Bone`, whose value is the index. Offsets are relative to the
    // parent, so the head joint rests at 0.74 + 0.06 + 0.42 = 1.22 above the origin.
    static const std::array<BoneRest, BoneCount> skeleton{{
        {"mixamorig:Hips", Hips, {0, 0.74f, 0}},
        {"mixamorig:Spine", Hips, {0, 0.06f, 0}},
        {"mixamorig:Head", Spine, {0, 0.42f, 0}},
        {"mixamorig:LeftArm", Spine, {-0.27f, 0.31f, 0}},
        {"mixamorig:LeftForeArm", LeftArm, {0, -0.22f, 0}},
        {"mixamorig:LeftHand", LeftForeArm, {0, -0.2f, 0}},
        {"mixamorig:RightArm", Spine, {0.27f, 0.31f, 0}},
        {"mixamorig:RightForeArm", RightArm, {0, -0.22f, 0}},
        {"mixamorig:RightHand", RightForeArm, {0, -0.2f, 0}},
        {"mixamorig:LeftUpLeg", Hips, {-0.115f, -0.07f, 0}},
        {"mixamorig:LeftLeg", LeftUpLeg, {0, -0.29f, 0}},
        {"mixamorig:LeftFoot", LeftLeg, {0, -0.27f, 0}},
        {"mixamorig:RightUpLeg", Hips, {0.115f, -0.07f, 0}},
        {"mixamorig:RightLeg", RightUpLeg, {0, -0.29f, 0}},
        {"mixamorig:RightFoot", RightLeg, {0, -0.27f, 0}},
        {"Tuft", Head, {0, 0.5f, -0.08f}},
    }};
    return skeleton[static_cast<std::size_t>(bone)];
}

} // namespace Art
