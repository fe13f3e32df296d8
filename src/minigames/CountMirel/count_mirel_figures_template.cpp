/*
 * Builds the figures of the game in code: crowd runners, enemy runners, the robot boss and the
 * effects they leave behind. The runner builders fill an object given by the caller with a tag, a
 * layer, a figure, a trigger and the behaviours that drive it. Both kinds of runner share one
 * animator graph, while the boss has its own, whose kick clip carries the event that the boss
 * controller waits for. The tags, layers and masks set here decide who can meet whom, so they have
 * to agree with the checks in the behaviours.
 */
#include "minigames/CountMirel/count_mirel_figures_template.hpp"

#include "art/clips.hpp"
#include "art/effects.hpp"
#include "art/figure.hpp"
#include "art/shapes.hpp"
#include "engine/physics/collider.hpp"
#include "game/layers.hpp"
#include "minigames/CountMirel/count_mirel_animation_controller.hpp"
#include "minigames/CountMirel/count_mirel_enemy_flock_agent_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_flock_views.hpp"
#include "minigames/CountMirel/count_mirel_player_behaviour.hpp"

namespace Game::Minigames::CountMirel {
namespace {

using namespace Shapes;
using namespace Scripts::Controllers;
using Scripts::Behaviours::CountMirelPlayerBehaviour;
using Scripts::Behaviours::CountMirelPlayerValues;
using Scripts::Behaviours::AI::Flocks::Agents::CountMirelEnemyFlockAgentBehaviour;
using Scripts::Behaviours::AI::Flocks::Agents::CountMirelEnemyFlockAgentValues;

/// Inside a runner, whose own scale the roster sets to 1.5.
constexpr float CrowdFigureScale = 0.46f;
// A crowd runner ends up at 0.46 * 1.5 = 0.69, so on an unscaled root an enemy is about the same
// size.
constexpr float EnemyFigureScale = 0.7f;

// Made on the first call and shared by crowd and enemies. The trigger names must equal what
// `TriggerOf` returns, and the state names are what the `PlayAnimation` overload for names
// expects. The transitions name no source state, so any animation can follow any other.
const AnimatorGraphPtr& RunnerGraph() {
    static const AnimatorGraphPtr graph = MakeGraph({{
        .states = {{"Idle", Clips::Idle()},
                   {"Run", Clips::Run()},
                   {"Victory", Clips::Victory()},
                   {"FlyingBackDeath", Clips::FallBack()}},
        .transitions = {{"", "Idle", {When::Triggered("Idle")}, 0.15f},
                        {"", "Run", {When::Triggered("Run")}, 0.15f},
                        {"", "Victory", {When::Triggered("Victory")}, 0.2f},
                        {"", "FlyingBackDeath", {When::Triggered("FlyingBackDeath")}, 0.05f}},
    }});
    return graph;
}

/// Winds up, swings the right leg through, and recovers; the blow lands at the event. One kick scatters the front of
/// the crowd, and the rest overwhelm the robot.
ClipPtr KickClip() {
    // The clip does not loop, so one kick trigger leads to one event and one search for runners.
    return Clips::Make(
        {.seconds = 1.15f, .loops = false, .events = {{0.42f, CountMirelBossController::KickEvent}}},
        [](Pose& pose, float phase) {
            // The leg goes back to -48 at phase 0.3 and shoots forward to 92 at 0.45, so the fast
            // part takes 0.15 of the clip. The arms follow with 0.4 of the swing in opposite
            // directions: at 92 they get -36.8 and 36.8.
            const float swing =
                Keyed<float>(phase, {{0.05f, -12.0f}, {0.3f, -48.0f}, {0.45f, 92.0f}, {0.62f, 70.0f}, {0.95f, -8.0f}});
            // The torso tips to 10 during the wind-up and over to -16 at phase 0.48, just after
            // the leg has reached its peak, and then comes back almost upright.
            const float lean = Keyed<float>(phase, {{0.1f, 4.0f}, {0.3f, 10.0f}, {0.48f, -16.0f}, {0.9f, 2.0f}});
            pose.Crouch(10)
                .Leg(Right, swing, Keyed<float>(phase, {{0.25f, 70.0f}, {0.45f, 5.0f}, {0.8f, 30.0f}}))
                .Spine({lean, 0, 0})
                .Arm(Left, -swing * 0.4f, 30, 40)
                .Arm(Right, swing * 0.4f, 30, 40);
        });
}

const AnimatorGraphPtr& BossGraph() {
    using Boss = CountMirelBossController;
    // The triggers are the controller's own constants, while the state names matter only inside
    // this graph: the trigger "walking" leads to the state "Walk". No transition leads back to
    // Idle, so the boss remains in its last state until another trigger comes.
    static const AnimatorGraphPtr graph = MakeGraph({{
        .states = {{"Idle", Clips::Idle(2)},
                   {"Walk", Clips::Walk()},
                   {"Kick", KickClip()},
                   {"Death", Clips::FallBack()},
                   {"Victory", Clips::Victory()}},
        .transitions = {{"", "Death", {When::Triggered(Boss::Death)}, 0.1f},
                        {"", "Walk", {When::Triggered(Boss::Walking)}, 0.2f},
                        {"", "Kick", {When::Triggered(Boss::Kick)}, 0.15f},
                        {"", "Victory", {When::Triggered(Boss::Victory)}, 0.25f}},
    }});
    return graph;
}

/// For the looks of pooled runners, which are made while the level plays; the same in every run.
RandomStream& Looks() {
    struct Stream {
        RandomStream looks{29};
    };
    // Crowd and enemy builders draw from the same stream, so a figure's look depends on the order
    // of building: a crowd runner takes two draws, a face and a loop offset, and an enemy takes
    // one.
    static PerRun<Stream> stream;
    return stream->looks;
}

/// A trigger on a kinematic body, which meets what is given.
void AddContact(SceneObject& object, float radius, Vec3 center, LayerMask meets) {
    // Tweens and behaviours set the positions of these objects, so the body is kinematic and free
    // of gravity and serves only for contacts.
    object.Add<RigidBody>(BodySettings{.isKinematic = true, .feelsGravity = false});
    Collider& collider = object.Add<SphereCollider>(radius, center).SetTrigger(true);
    collider.meets = meets;
}

} // namespace

void BuildCrowdRunner(SceneObject& root) {
    root.SetName("Runner");
    // The finish trigger checks this tag, and the boss's kick searches this layer; a runner
    // missing either would pass the finish unnoticed or survive every kick.
    root.SetTag("Player").SetLayer(CrowdLayers::Runner);
    const Figure figure = AddFigure(root,
                                    {.outfit = Outfit::Player,
                                     .face = Looks().Pick(std::array{Face::Smile, Face::Happy}),
                                     .graph = RunnerGraph(),
                                     .shadow = FigureShadow::Blob,
                                     .hasStiffTuft = true},
                                    {.scale = Vec3{CrowdFigureScale}});
    // Starts each runner at a different point of its loop, so that the crowd does not step in
    // unison.
    figure.animator->loopOffset = Looks().Float();
    // The runners' own layer is left out, so a dense crowd does not produce contacts among its
    // members.
    AddContact(
        root, 0.24f, {0, 0.4f, 0},
        MaskOf(CrowdLayers::Enemy, CrowdLayers::Door, CrowdLayers::Boss, CrowdLayers::Fall, CrowdLayers::Finish));
    root.Add<CountMirelAnimationController>(CountMirelAnimationValues{figure.animator, AnimationType::Idle});
    root.Add<CountMirelPlayerBehaviour>(CountMirelPlayerValues{BuildPaintSplash});
}

// The shade repeats every three indices and the face every two, so the six combinations come round
// in turn: 0 is dark and stern, 3 is dark and smug, and 6 looks like 0 again.
void BuildEnemyRunner(SceneObject& root, int index) {
    root.SetTag("CountMirel_Enemy").SetLayer(CrowdLayers::Enemy);
    const Figure figure = AddFigure(root,
                                    {.color = index % 3 == 0 ? Palette::Coral.Darker(0.12f) : Palette::Coral,
                                     .face = index % 2 == 0 ? Face::Stern : Face::Smug,
                                     .graph = RunnerGraph(),
                                     .shadow = FigureShadow::Blob,
                                     .hasStiffTuft = true},
                                    {.scale = Vec3{EnemyFigureScale}});
    figure.animator->loopOffset = Looks().Float();
    AddContact(root, 0.34f, {0, 0.5f, 0}, MaskOf(CrowdLayers::Runner));
    root.Add<CountMirelAnimationController>(CountMirelAnimationValues{figure.animator, AnimationType::Idle});
    // The speed replaces the default of 7. The effect is handed over as a builder function, which
    // is run only when the agent dies.
    root.Add<CountMirelEnemyFlockAgentBehaviour>(
        CountMirelEnemyFlockAgentValues{._rushSpeed = 7.5f, ._deathParticle = BuildDeathEffect});
}

void BuildPaintSplash(SceneObject& root) {
    root.SetName("Splash");
    AddEffect(root, Effects::OnActivation(Effects::PaintSplash()), {.at = {0, 0.6f, 0}, .scale = Vec3{0.8f}});
}

void BuildDeathEffect(SceneObject& root) {
    root.SetName("DeathEffect");
    const Shape puddle = Shape{}.Add(Disc(0.12f, 14), {.turn = {-90, 0, 0}});
    // Turned flat and raised by 0.03, so that on a root at ground height it does not flicker
    // against the floor.
    MeshRenderer& pool = AddMesh(root, "BloodPool", puddle, {.at = {0, 0.03f, 0}},
                                 {.color = Palette::Stop.WithAlpha(0.85f),
                                  .shading = Shading::Unlit,
                                  .blend = Blend::Alpha,
                                  .isTwoSided = true});
    pool.castsShadow = false;
    AddEffect(root, Effects::OnActivation(Effects::PaintSplash()), {.at = {0, 0.6f, 0}});
    root.Add<CountMirelDeathEffectController>(CountMirelDeathEffectValues{pool});
}

Boss AddRobotBoss(SceneObject& parent, Vec3 at, float scale) {
    constexpr Rgba Tin = Rgba::Hex(0xA9B6CC);
    SceneObject& boss = parent.AddChild("Boss", {.at = at, .turn = {0, 180, 0}});
    boss.SetTag("Boss").SetLayer(CrowdLayers::Boss);
    // The boss object itself is not scaled, only the figure inside it, so the capsule's sizes are
    // multiplied by hand. At scale 2 it is 3.8 high with its centre at 1.9, which keeps its lower
    // end at the feet.
    Collider& body = boss.Add<CapsuleCollider>(0.45f * scale, 1.9f * scale, Vec3{0, 0.95f * scale, 0}).SetTrigger(true);
    body.meets = MaskOf(CrowdLayers::Runner);

    const Figure figure =
        AddFigure(boss, {.outfit = Outfit::Suit, .color = Tin, .graph = BossGraph()}, {.scale = Vec3{scale}});
    figure.body->material.gloss = 0.7f;
    // The round head gives way to a tin box with a visor.
    figure[Bone::Head].SetLocalScale(0);
    // Anything hung on the head bone would shrink to nothing with it, so the new head goes on the
    // spine, at the offset the head bone has at rest.
    const Vec3 neck = RestOf(Bone::Head).offset;
    const Shape head = Shape{}
                           .Add(RoundedBox({0.56f, 0.5f, 0.5f}, 0.1f, 1), Tin.Lighter(0.1f), {.at = {0, 0.25f, 0}})
                           .Add(RoundedBox({0.44f, 0.13f, 0.06f}, 0.04f), Palette::Ink, {.at = {0, 0.3f, 0.24f}})
                           .Add(Cylinder(0.025f, 0.3f, 0.01f, 6), Palette::Ink, {.at = {0, 0.6f, 0}})
                           .Add(Cylinder(0.09f, 0.08f, 0.02f, 10), Tin, {.at = {0.3f, 0.25f, 0}, .turn = {0, 0, 90}})
                           .Add(Cylinder(0.09f, 0.08f, 0.02f, 10), Tin, {.at = {-0.3f, 0.25f, 0}, .turn = {0, 0, 90}});
    AddMesh(figure[Bone::Spine], "Head", head, {.at = neck}, {.gloss = 0.7f});
    // The eyes are centred at z 0.27, the front of the visor (0.24 plus half of 0.06), so half of
    // each stands out. The third sphere tips the antenna. They form a mesh of their own because
    // they glow and the head does not.
    const Shape lights = Shape{}
                             .Add(Sphere(0.05f, 8), {.at = {-0.1f, 0.3f, 0.27f}})
                             .Add(Sphere(0.05f, 8), {.at = {0.1f, 0.3f, 0.27f}})
                             .Add(Sphere(0.06f, 8), {.at = {0, 0.77f, 0}});
    AddMesh(figure[Bone::Spine], "Eyes", lights, {.at = neck}, {.color = Palette::Stop, .glow = 1}).castsShadow = false;
    const Shape chest = Shape{}
                            .Add(RoundedBox({0.3f, 0.22f, 0.05f}, 0.03f), Palette::Navy, {.at = {0, 0.25f, 0.17f}})
                            .Add(Sphere(0.03f, 6), Palette::Go, {.at = {-0.07f, 0.27f, 0.2f}})
                            .Add(Sphere(0.03f, 6), Palette::Sunflower, {.at = {0.0f, 0.27f, 0.2f}})
                            .Add(Sphere(0.03f, 6), Palette::Stop, {.at = {0.07f, 0.27f, 0.2f}});
    AddMesh(figure[Bone::Spine], "Chest", chest, {}, {.glow = 0.3f}).castsShadow = false;
    // The mask has to name the layer given to crowd runners, or the kick finds nobody.
    // `_bossAttackPosition` is left empty here and must be filled in before the boss is activated,
    // because `OnUpdate` dereferences it to start the walk.
    return {boss, {._bossAnimator = figure.animator, ._kickTargetLayer = MaskOf(CrowdLayers::Runner)}, {}};
}

} // namespace Game::Minigames::CountMirel
