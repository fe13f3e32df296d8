/*
 * Assembles the jointed figures and describes how they look, move and fall. `MakeFigure` builds
 * the bone hierarchy first, because the animator, the skinned renderer, the shadow and the tuft's
 * chain all take joints from it. `AddRagdoll` is a separate, later step that puts bodies,
 * colliders and joints on the same bones, held kinematic at first. Default materials follow the
 * outfit, and the graph for idling is shared among figures.
 */
#include "art/figure.hpp"

#include "art/clips.hpp"
#include "engine/animation/tail_chain.hpp"
#include "engine/physics/collider.hpp"

namespace Art {
namespace {

/// From the hips to the furthest fingertip or plume.
constexpr float FigureReach = 1.4f;

// An explicit colour or face wins; the outfit only fills in what is left out, each of the two
// independently.
Material MaterialOf(const FigureLook& look) {
    switch (look.outfit) {
    case Outfit::Contestant:
        return {look.color.value_or(Palette::Sky), TextureOf(look.face.value_or(Face::Smile))};
    case Outfit::Player:
        return {look.color.value_or(Palette::Sunflower), TextureOf(look.face.value_or(Face::Smile))};
    case Outfit::Soldier:
        return {look.color.value_or(Palette::Navy.Lighter(0.08f)), TextureOf(look.face.value_or(Face::Stern))};
    case Outfit::Suit:
        return {look.color.value_or(Palette::Violet.Darker(0.3f)), TextureOf(look.face.value_or(Face::Smug))};
    }
    // Reached only by an outfit without a case above.
    return {};
}

const AnimatorGraphPtr& IdleGraph() {
    static const AnimatorGraphPtr graph = MakeGraph({{.states = {{"Idle", Clips::Idle()}}}});
    return graph;
}

} // namespace

// Makes a new graph on every call, since the speed of the aim is part of it; keep the result to
// share it among guards.
AnimatorGraphPtr AimAndFireGraph(float aimSeconds) {
    return MakeGraph({{.states = {{"Attention", Clips::Attention()},
                                  {"Aim", Clips::Aim(), 2 / aimSeconds, true},
                                  {"Fire", Clips::Fire(), 1, true},
                                  {"Hold", Clips::Aim()}},
                       .transitions = {{"", "Aim", {When::Triggered("Attack2")}, 0.35f},
                                       {"Aim", "Fire", {}, 0.05f},
                                       {"Fire", "Hold", {}, 0.1f}}}});
}

// Adds a rig and components without looking for earlier ones, so call it once for each model.
Figure MakeFigure(SceneObject& model, const FigureLook& look) {
    Figure figure{.model = model, .rig = model.AddChild("Rig")};
    // Joints are stored in the order of `Bone`, which is what lets `Figure::operator[]` use a bone
    // as an index. The first bone hangs from the rig; every other looks up its parent among the
    // joints made so far, so a parent must come before its children in the enum.
    for (int index = 0; index < BoneCount; ++index) {
        const BoneRest& rest = RestOf(static_cast<Bone>(index));
        SceneObject& parent = index == 0 ? *figure.rig : figure[rest.parent];
        figure.joints.emplace_back(parent.AddChild(rest.name, {.at = rest.offset}));
    }
    // The animator receives only the leading joints, so the bones that clips move have to come
    // first in `Bone`. The renderer below receives all of them.
    figure.animator = model.Add<Animator>(std::vector(figure.joints.begin(), figure.joints.begin() + AnimatedBoneCount),
                                          look.graph ? look.graph : IdleGraph());
    figure.body = model.Add<SkinnedRenderer>(MeshOf(look.outfit), MaterialOf(look), figure.joints, FigureReach);
    figure.body->castsShadow = look.shadow == FigureShadow::Sun;
    if (look.shadow == FigureShadow::Blob)
        figure[Bone::Hips].Add<BlobShadow>(0.58f, model);
    if (!look.hasStiffTuft)
        model.Add<TailChain>(std::vector<Ref<SceneObject>>{figure[Bone::Tuft]}, Vec3{0, 0.15f, -0.06f});
    return figure;
}

Figure AddFigure(SceneObject& parent, const FigureLook& look, const Placement& placement) {
    return MakeFigure(parent.AddChild("Figure", placement), look);
}

Rgba JerseyColor(int index) {
    static constexpr std::array Jerseys{Palette::Sky,        Rgba::Hex(0xC765D8), Palette::Violet,
                                        Rgba::Hex(0x3FC9B8), Rgba::Hex(0xF78FC2), Rgba::Hex(0x4F7DE8)};
    // Goes round after six: index 7 gives slot 1. The cast to an unsigned type keeps a negative
    // index inside the array too, though it does not count backwards from the end.
    return Jerseys[static_cast<std::size_t>(index) % Jerseys.size()];
}

// The strong wash greys the surface but leaves the dizzy face in the texture; the player's version
// has no wash, so its sunflower colour survives.
Material FallenMaterial() {
    return {.texture = TextureOf(Face::Dizzy), .wash = Rgba::Hex(0xB4ADA8, 0.88f)};
}

Material FallenPlayerMaterial() {
    return {.color = Palette::Sunflower, .texture = TextureOf(Face::Dizzy), .glow = 0.25f};
}

// Expects the joints that `MakeFigure` made. The weights add up to 16 limbs: 3 for the hips, 3 for
// the spine, 2 for the head and 1 for each of the eight limb halves.
void AddRagdoll(const Figure& figure, const RagdollLayout& layout) {
    // `middle` shifts the capsule along the bone, because a joint's origin is at the end it turns
    // on and not half way down the limb. A height of 0, as for hips and head, leaves a ball.
    const auto addPart = [&](Bone bone, float limbs, float radius, float height, float middle) -> SceneObject& {
        SceneObject& part = figure[bone].SetLayer(layout.layer);
        part.Add<RigidBody>(BodySettings{.isKinematic = true,
                                         .mass = limbs * layout.limbKilograms,
                                         .drag = 0.1f,
                                         .spinDrag = 0.9f,
                                         .family = figure.model});
        Collider& collider = part.Add<CapsuleCollider>(radius, height, Vec3{0, middle, 0});
        collider.meets = layout.meets;
        collider.friction = 0.9f;
        collider.SetEnabled(layout.areCollidersEnabled);
        return part;
    };
    const auto hinge = [](float least, float most) {
        return JointLimits{.axis = Axis::Right, .isHinge = true, .least = least, .most = most};
    };

    using enum Bone;
    // The hips get no joint: they are the root that the rest of the chain hangs from.
    addPart(Hips, 3, 0.18f, 0, -0.02f);
    addPart(Spine, 3, 0.2f, 0.46f, 0.21f).Add<Joint>(JointLimits{.axis = Axis::Up, .swing = 30});
    addPart(Head, 2, HeadRadius, 0, HeadCenter.y).Add<Joint>(JointLimits{.axis = Axis::Up, .swing = 35, .twist = 45});
    for (const Side side : {Left, Right}) {
        addPart(OnSide(LeftArm, side), 1, 0.09f, 0.3f, -0.1f).Add<Joint>(JointLimits{.swing = 140, .twist = 40});
        // Elbow and knee are hinges about the same axis with opposite signs, -130 to 0 here and 0
        // to 130 below, so they fold in opposite directions and neither bends past straight.
        addPart(OnSide(LeftForeArm, side), 1, 0.08f, 0.36f, -0.14f).Add<Joint>(hinge(-130, 0));
        addPart(OnSide(LeftUpLeg, side), 1, 0.105f, 0.38f, -0.13f).Add<Joint>(JointLimits{.swing = 90});
        addPart(OnSide(LeftLeg, side), 1, 0.085f, 0.42f, -0.17f).Add<Joint>(hinge(0, 130));
    }
}

} // namespace Art
