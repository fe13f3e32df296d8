/*
 * Assembles runners from a figure, an animator graph, a mover, a ragdoll and a paint effect, and
 * gives the player a hat, limbs that can come off and a rage trigger as well. BuildRunner and
 * AddPlayer each make a figure and hand it to BuildRunnerAround, which returns the scene values
 * that a controller is made from. The figure has to exist before the other parts, because they
 * attach to its bones or borrow its material.
 */
#include "game/main_game/runner_template.hpp"

#include "art/clips.hpp"
#include "art/effects.hpp"
#include "art/shapes.hpp"
#include "game/layers.hpp"
#include "game/main_game/char_dismemberment_controller.hpp"
#include "game/main_game/enrage_controller.hpp"
#include "game/main_game/play_mat_template.hpp"
#include "game/main_game/tail_animator_behaviour.hpp"

namespace Game {
namespace {

// Several transitions can hold at once, so they go from the most specific to the most general. A
// runner without legs who is running fits Crawl, both hops and Run, and Crawl is listed ahead of
// the others. A hop is named after the leg that is left: without the left leg it is HopRight.
AnimatorLayer RunnerStates() {
    using Is = AnimationController;
    const Condition running = When::Is(Is::IsRunningId);
    const Condition noLeftLeg = When::Is(Is::IsLeftLegGone);
    const Condition noRightLeg = When::Is(Is::IsRightLegGone);
    // The wave moves just the spine, around -14 degrees, so that a lying runner is not quite
    // still; the rest of the pose is fixed.
    const ClipPtr lying = Clips::Make({}, [](Pose& pose, float phase) {
        pose.Hips({0, -0.52f, -0.3f}, {78, 0, 0}).Spine({Wave(phase) - 14, 0, 0}).Head({-42, 0, 0}).Arms(105, 25, 45);
    });
    AnimatorLayer layer{.states = {{"Idle0", Clips::Idle()},
                                   {"Run", Clips::Run()},
                                   {"HopLeft", Clips::Hop(Left)},
                                   {"HopRight", Clips::Hop(Right)},
                                   {"Crawl", Clips::Crawl()},
                                   {"Lie", lying},
                                   {"Dance", Clips::Dance()},
                                   {"Victory", Clips::Victory()},
                                   {"GetUp", Clips::GetUp(), 1, true}},
                        .transitions = {{"", "Lie", {When::Triggered(Is::GetUp), noLeftLeg, noRightLeg}},
                                        {"", "GetUp", {When::Triggered(Is::GetUp)}},
                                        {"", "Dance", {When::Is(Is::IsDancing)}},
                                        {"", "Victory", {When::Is(Is::IsVictory)}},
                                        // These cut, as the rig is lifted, and let down, from one frame to the next.
                                        {"", "Crawl", {running, noLeftLeg, noRightLeg}, 0},
                                        {"", "HopRight", {running, noLeftLeg}, 0},
                                        {"", "HopLeft", {running, noRightLeg}, 0},
                                        {"", "Lie", {noLeftLeg, noRightLeg}, 0},
                                        {"", "Idle0", {noLeftLeg}, 0},
                                        {"", "Idle0", {noRightLeg}, 0},
                                        {"", "Run", {running}, 0.1f}}};
    // The first idle is already among the states, so it gets just a transition here. These
    // transitions come last, so a chosen idle gives way to running, dancing and missing legs: with
    // one leg gone and no running, Idle0 is listed ahead of the variant in IdleIndex.
    for (int variant = 0; variant < Clips::IdleCount; ++variant) {
        const std::string name = fmt::format("Idle{}", variant);
        if (variant > 0)
            layer.states.push_back({name, Clips::Idle(variant)});
        layer.transitions.push_back({"", name, {When::Is(Is::IdleIndex, variant)}, 0.15f});
    }
    return layer;
}

// The tag tells the ragdoll whether this is the player, so it must be set before the call. The
// figure's present material is kept as the default one, to go back to after graying out.
CharValues BuildRunnerAround(SceneObject& runner, const Figure& figure) {
    runner.SetLayer(Layers::Runner);
    return {._animationController = runner.Add<AnimationController>(AnimationValues{._rigRoot = figure.rig}),
            ._characterController = runner.Add<CharacterMover>(0.36f, 1.8f),
            ._ragdollController = AddRagdollController(runner, figure, runner.Tag() == "Player"),
            ._moveableLayer = MaskOf(Layers::Ground),
            ._model = figure.model,
            ._deadFX = AddEffect(runner, Effects::PaintSplash(), {.at = {0, 1, 0}}),
            ._grayOutMaterial = FallenMaterial(),
            ._defaultMaterial = figure.body->material};
}

// Prepares one limb for its loss: a separate mesh with its own body, inactive for now, and a
// splash that is inactive too. The mesh is cut from the player's outfit, so this suits a figure in
// that outfit.
Limb AddLimb(SceneObject& player, const Figure& figure, Limbs type, Bone root) {
    MeshRenderer& severed = AddMesh(player, "Severed", LimbMeshOf(Outfit::Player, root), {}, figure.body->material);
    severed.castsShadow = false;
    SceneObject& limb = severed.Object().SetLayer(Layers::Ragdoll).SetActive(false);
    limb.Add<RigidBody>(BodySettings{.spinDrag = 0.8f});
    // It meets the ground layer alone, so a fallen limb does not get in the way of runners.
    limb.Add<CapsuleCollider>(0.1f, 0.65f, Vec3{0, -0.25f, 0}).meets = MaskOf(Layers::Ground);
    // The splash hangs on the bone's parent at the bone's rest offset. It thus sits at the joint
    // and stays with the body instead of moving with the limb.
    ParticleSystem& paint =
        AddEffect(*figure[root].Parent(), Effects::OnActivation(Effects::PaintSplash()), {.at = RestOf(root).offset});
    return {type, figure[root], limb, paint.Object().SetActive(false)};
}

void AddLimbs(SceneObject& player, const Figure& figure) {
    ParticleSettings drips = Effects::Stream(Effects::PaintSplash(), 14);
    // Without speed or gravity the drops neither fall nor spread by themselves, and the start box
    // has no height, so they appear in a flat patch.
    drips.speed = {0};
    drips.gravity = 0;
    drips.startBox = {0.4f, 0, 0.2f};
    drips.seconds = {1.5f, 2.5f};
    player.Add<CharDismembermentController>(
        DismembermentValues{{AddLimb(player, figure, Limbs::RightArm, Bone::RightArm),
                             AddLimb(player, figure, Limbs::LeftArm, Bone::LeftArm),
                             AddLimb(player, figure, Limbs::RightLeg, Bone::RightUpLeg),
                             AddLimb(player, figure, Limbs::LeftLeg, Bone::LeftUpLeg)},
                            AddEffect(player, drips, {.at = {0, 0, -0.5f}}).Object().SetActive(false)});
}

// Adds a trigger sphere that moves along with the player as its child. It meets the runner layer
// and, being a trigger, reports contacts without pushing. The controller has to exist first, as
// the rage values refer to it.
void AddTemper(PlayerController& player) {
    constexpr Rgba Blaze = Rgba::Hex(0xFFA81F);
    ParticleSettings sparks = Effects::Stream(Effects::Sparkles(Blaze), 30);
    sparks.speed = {0.5f, 1.8f};
    SceneObject& rage = player.Object().AddChild("Rage", {.at = {0, 0.9f, 0}});
    Collider& reach = rage.Add<SphereCollider>(0.7f).SetTrigger(true);
    reach.meets = MaskOf(Layers::Runner);
    rage.Add<EnrageController>(EnrageValues{._charController = player,
                                            ._enrageColor = Blaze,
                                            ._particles = AddEffect(rage, sparks).Object().SetActive(false)});
}

} // namespace

const AnimatorGraphPtr& RunnerGraph() {
    // The graph is built on the first call and then shared by the runners, so a change to it would
    // show in all of them.
    static const AnimatorGraphPtr graph = MakeGraph({RunnerStates()});
    return graph;
}

RagdollController& AddRagdollController(SceneObject& owner, const Figure& figure, bool isPlayer) {
    // The colliders start disabled, as an upright figure is moved by its mover; RagdollController
    // switches them on when the figure goes limp.
    AddRagdoll(figure, {.layer = Layers::Ragdoll, .meets = MaskOf(Layers::Ground), .areCollidersEnabled = false});
    return owner.Add<RagdollController>(RagdollValues{isPlayer, figure[Bone::Hips]});
}

CharValues BuildRunner(SceneObject& runner, FigureLook look) {
    // The graph and the shadow are set here whatever the caller put in `look`; the other settings
    // are kept.
    look.graph = RunnerGraph();
    look.shadow = FigureShadow::Blob;
    const Figure figure = AddFigure(runner, look);
    // The offset puts runners' loops out of step with each other. Its seed is the sibling index,
    // so the runner must already be in its place under its parent, and the same place gives the
    // same offset.
    figure.animator->loopOffset = RandomStream{static_cast<std::uint64_t>(runner.SiblingIndex())}.Float();
    return BuildRunnerAround(runner, figure);
}

PlayerController& AddPlayer(SceneObject& parent, Vec3 at) {
    constexpr float ShieldSeconds = 20;
    // The tag is set at once because BuildRunnerAround reads it.
    SceneObject& runner = parent.AddChild("Player", {.at = at}).SetTag("Player");
    const Figure figure =
        AddFigure(runner, {.outfit = Outfit::Player, .graph = RunnerGraph(), .shadow = FigureShadow::Blob});
    MeshRenderer& hat =
        AddMesh(figure[Bone::Head], "Hat", HelmetShape(), {.at = HeadCenter + Vec3{0, 0.1f, -0.02f}}, {.gloss = 0.8f});
    hat.castsShadow = false;
    // The hat is on the head from the start but hidden, and PlayerController shows it for as long
    // as the shield lasts.
    hat.SetEnabled(false);
    CharValues values = BuildRunnerAround(runner, figure);
    // This replaces the material for bots that BuildRunnerAround filled in, and has to happen
    // before the values are moved into the controller.
    values._grayOutMaterial = FallenPlayerMaterial();
    auto& player = runner.Add<PlayerController>(std::move(values), PlayerValues{hat.Object(), ShieldSeconds});
    runner.Add<TailAnimatorBehaviour>();
    AddLimbs(runner, figure);
    AddTemper(player);
    return player;
}

} // namespace Game
