/*
 * Builds the closing scene of a level: a piggy bank with its coins, a dancer on a podium and four
 * cheering figures. `AddEndScene` sets it 700 units off along x and hands its camera, bank,
 * content and sky to the controller that it returns. The bank likewise gets its parts, and the
 * templates for coins and effect, in one struct. The meshes of the stage and the whole pig are
 * static, so they are built once and reused by later calls.
 */
#include "art/clips.hpp"
#include "art/effects.hpp"
#include "art/figure.hpp"
#include "art/props.hpp"
#include "art/shapes.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/fracture_bomb.hpp"
#include "game/flow/level_template.hpp"
#include "game/main_game/dummy_player_behaviour.hpp"
#include "game/main_game/runner_template.hpp"

namespace Game {
namespace {

using namespace Shapes;

constexpr Rgba Pink = Rgba::Hex(0xFF9CC0);
constexpr float PodiumHeight = 0.5f;
// Both the end height given to the bank and the height of its fragments, so that the pieces lie
// where the whole pig comes to rest.
constexpr float LoweredHeight = 4.6f;
// Scales a unit sphere, so these are radii. The features are placed against them: the slot on the
// back reaches 1.22 + 0.07 = 1.29, just above the belly's top at 1.25.
const Vec3 Belly{1.55f, 1.25f, 1.25f};

/// The pig looks along -x.
Shape PigFeatures() {
    Shape pig =
        Shape{}.Add(Cylinder(0.42f, 0.5f, 0.12f), Pink.Darker(0.08f), {.at = {-1.6f, -0.05f, 0}, .turn = {0, 0, 90}});
    for (const float side : {-1.0f, 1.0f}) {
        pig.Add(Sphere(0.08f, 8), Palette::Ink, {.at = {-1.84f, -0.05f, 0.15f * side}, .scale = {0.6f, 1.5f, 1}});
        pig.Add(Sphere(0.13f, 10), Palette::Ink, {.at = {-1.22f, 0.48f, 0.55f * side}});
        pig.Add(Cone(0.34f, 0.62f), Pink, {.at = {-0.8f, 0.8f, 0.55f * side}, .turn = {25 * side, 0, 25}});
        for (const float x : {-0.75f, 0.75f})
            pig.Add(Cylinder(0.28f, 0.6f, 0.1f), Pink, {.at = {x, -1.1f, 0.55f * side}});
    }
    pig.Add(Torus(0.2f, 0.13f, 12, 6, 290), Pink, {.at = {1.68f, 0.25f, 0}, .turn = {90, 0, 0}});
    return pig.Add(RoundedBox({0.8f, 0.14f, 0.2f}, 0.06f), Palette::Ink, {.at = {0, 1.22f, 0}});
}

// Makes the broken pig from a single shard mesh used twelve times, six for the upper half and six
// for the lower.
SceneObject& AddFragments(SceneObject& bank) {
    constexpr int Slices = 6;
    const Vec3 middle{0.5f, 0.7f, 0.85f};
    // A quarter circle of radius 1.3, from 0 to 90 degrees in steps of 22.5. Swept through 360 / 6
    // = 60 degrees, it becomes one sixth of a half sphere.
    std::vector<Vec2> profile;
    for (int step = 0; step <= 4; ++step)
        profile.emplace_back(AngleAxis(22.5f * static_cast<float>(step), Axis::Forward) * Vec3{1.3f, 0, 0});
    // Moved by `-middle` so that the piece's origin lies within it and it tumbles about itself.
    // Placing it at `Euler(turn) * middle` below undoes the shift.
    const MeshPtr shard = Shape{}.Add(Lathe(profile, 3, 360.0f / Slices), Pink, {.at = -middle}).Build();

    SceneObject& broken = bank.AddChild("Fragments", {.at = {0, LoweredHeight, 0}}).SetActive(false);
    broken.Add<FractureBomb>(6.0f, 2.5f);
    for (int index = 0; index < 2 * Slices; ++index) {
        // Pieces 6 to 11 are tipped over by 180 degrees for the lower half. Piece 8 is turned by
        // 60 * 8 = 480 degrees, which is the same as 120.
        const Vec3 turn{index < Slices ? 0 : 180, 360.0f / Slices * static_cast<float>(index), 0};
        SceneObject& piece =
            AddMesh(broken, "Fragment", shard, {Euler(turn) * middle, turn}, {.isTwoSided = true}).Object();
        // Kinematic bodies ignore forces, so the pieces keep the pig's form until that is switched
        // off.
        piece.Add<RigidBody>(BodySettings{.isKinematic = true, .spinDrag = 0.8f, .family = broken});
        piece.Add<BoxCollider>(Vec3{0.7f});
    }
    return broken;
}

void RewardTemplate(SceneObject& coin) {
    // Each run scatters its coins alike, so that it repeats.
    static PerRun<RandomStream> scatter;
    AddMesh(coin, "Coin", Props::Coin(), {.turn = {90, 0, 0}, .scale = Vec3{0.46f}}, {.glow = 0.35f}).castsShadow =
        false;
    RigidBody& body = coin.Add<RigidBody>(BodySettings{.mass = 0.1f, .drag = 0.2f, .spinDrag = 0.95f});
    // Falls at 3 units a second, with at most 0.4 added in a random direction.
    body.SetVelocity(Vec3{0, -3, 0} + scatter->InsideUnitSphere() * 0.4f);
    body.SetSpin(scatter->InsideUnitSphere() * 8.0f);
    coin.Add<SphereCollider>(0.15f);
}

// An open box inside the pig that catches coins dropped from the spawn point at 2.2. The floor's
// top is at -1 + 0.3 = -0.7 and the walls end at 0.2 + 1.2 = 1.4. Between them the space is 1.8 by
// 1.2, as the walls' inner faces lie at 0.9 and 0.6.
SceneObject& AddHolders(SceneObject& model) {
    SceneObject& holders = model.AddChild("Holders");
    holders.Add<BoxCollider>(Vec3{3, 0.6f, 3}, Vec3{0, -1, 0});
    for (const float side : {-1.0f, 1.0f}) {
        holders.Add<BoxCollider>(Vec3{0.5f, 2.4f, 3}, Vec3{1.15f * side, 0.2f, 0});
        holders.Add<BoxCollider>(Vec3{3, 2.4f, 0.5f}, Vec3{0, 0.2f, 0.85f * side});
    }
    return holders;
}

/// One layer of coins for each step of the fill.
std::vector<Ref<SceneObject>> AddSavings(SceneObject& root) {
    // A fixed seed gives the coins the same tilts on each call.
    RandomStream random{7};
    Shape layer;
    // Twelve coins, 30 degrees apart, on a ring of radius 0.78. Stretching x by 1.2 makes it about
    // 0.94 there, to follow the longer belly.
    for (int coin = 0; coin < 12; ++coin)
        layer.Add(Props::Coin()->Geometry(),
                  {.at = AngleAxis(30.0f * static_cast<float>(coin), Axis::Up) * Vec3{0, 0, 0.78f} * Vec3{1.2f, 1, 1},
                   .turn = random.InsideUnitSphere() * 70.0f,
                   .scale = Vec3{0.46f}});
    const MeshPtr mesh = layer.Build();
    // Listed from the bottom up, 0.28 apart. All share one mesh and start inactive.
    std::vector<Ref<SceneObject>> layers;
    for (const float height : {-0.62f, -0.34f, -0.06f, 0.22f})
        layers.emplace_back(
            AddMesh(root, "Savings", mesh, {.at = {0, height, 0}}, {.glow = 0.35f}).Object().SetActive(false));
    return layers;
}

// Spawn point, slot, holders and savings hang from `model`, so they travel with the pig. The
// fragments hang from `bank` instead and stay put while it moves.
PiggyBankBehaviour& AddPiggyBank(SceneObject& scene) {
    static const MeshPtr features = PigFeatures().Build();
    static const MeshPtr belly = Shape{}.Add(Sphere(1, 24), Pink, {.scale = Belly}).Build();
    SceneObject& bank = scene.AddChild("PiggyBank", {.at = {0, 0, 1}, .turn = {0, -28, 0}});
    SceneObject& model = AddMesh(bank, "Pig", features, {.at = {0, 11, 0}}).Object();
    // A mesh of its own because it is blended: the savings inside must show through, while the
    // features stay opaque.
    AddMesh(model, "Belly", belly, {},
            {.color = Colors::White.WithAlpha(0.62f), .blend = Blend::Alpha, .gloss = 0.5f, .glow = 0.3f});
    SceneObject& savings = model.AddChild("Savings");
    return bank.Add<PiggyBankBehaviour>(PiggyBankValues{
        ._rewards = {RewardTemplate},
        ._collectedRewards = AddSavings(savings),
        ._moneyFX =
            [](SceneObject& effect) { effect.Add<ParticleSystem>(Effects::OnActivation(Effects::CoinFountain())); },
        ._rewardSpawnTransform = model.AddChild("Spawn", {.at = {0, 2.2f, 0}}),
        ._collectedRewardsRoot = savings,
        ._rewardHoldersRoot = AddHolders(model),
        ._fxSpawnTransform = model.AddChild("Slot", {.at = {0, 1.2f, 0}}),
        ._model = model,
        ._fracturedModel = AddFragments(bank),
        ._piggyEndValuePosY = LoweredHeight,
    });
}

Shape Stage() {
    Shape stage = Shape{}.Add(Disc(7.5f, 40), Palette::Violet.Lighter(0.25f), {.at = {0, 0.02f, -1}});
    stage.Add(Ring(6.6f, 7, 40), Palette::Cream, {.at = {0, 0.04f, -1}});
    // Its top is at 0.23 + 0.25 = 0.48, so the cream disc at 0.5 lies clear of it. Two faces at
    // one height would flicker.
    stage.Add(Cylinder(1.3f, PodiumHeight, 0.1f, 28), Palette::Coral, {.at = {0, PodiumHeight / 2 - 0.02f, -1}});
    stage.Add(Disc(1.1f), Palette::Cream, {.at = {0, PodiumHeight, -1}});
    RandomStream random{3};
    for (const float side : {-1.0f, 1.0f}) {
        stage.Add(Props::Stack(random, 5), {.at = {4.9f * side, 0, 7}, .scale = Vec3{1.5f}});
        stage.Add(Props::Stack(random, 2), {.at = {3.4f * side, 0, 8.5f}, .scale = Vec3{1.5f}});
    }
    return stage.Add(Props::Bunting({-4.9f, 6, 6.2f}, {4.9f, 6, 6.2f}, 1.3f, 0.75f));
}

void AddCelebrants(SceneObject& scene) {
    const Figure dancer = AddFigure(
        scene, {.outfit = Outfit::Player, .face = Face::Happy, .graph = RunnerGraph(), .shadow = FigureShadow::Blob},
        {.at = {0, PodiumHeight, -1}, .turn = {0, 180, 0}, .scale = Vec3{1.3f}});
    dancer.model->Add<AnimationController>();
    dancer.model->Add<DummyPlayerBehaviour>();
    const AnimatorGraphPtr cheering = MakeGraph({{.states = {{"Victory", Clips::Victory()}}}});
    int index = 0;
    for (const Vec3& at :
         {Vec3{-2.7f, 0.04f, -0.4f}, Vec3{-1.8f, 0.04f, 1.8f}, Vec3{1.8f, 0.04f, 1.8f}, Vec3{2.7f, 0.04f, -0.4f}}) {
        const FigureLook look{
            .color = JerseyColor(index++), .face = Face::Happy, .graph = cheering, .shadow = FigureShadow::Blob};
        // `index` has already moved on, so the offsets are 0.3, 0.6, 0.9 and 1.2 and the four
        // don't cheer in step. The outer pair is turned 21.6 degrees from straight ahead, the
        // inner pair 14.4.
        AddFigure(scene, look, {at, {0, 180 + 8 * at.x, 0}}).animator->loopOffset = 0.3f * static_cast<float>(index);
    }
}

} // namespace

VictimLevelEndController& AddEndScene(SceneObject& level) {
    static const MeshPtr stage = Stage().Build();
    SceneObject& ending = level.AddChild("LevelEnd", {.at = {-700, 0, 0}});
    SceneObject& scene = ending.AddChild("EndScene");
    AddMesh(scene, "Floor", Ground({300, 300}, {50, 25}), {}, {.texture = Props::FloorBoards()}).castsShadow = false;
    AddMesh(scene, "Stage", stage);
    // Its top is at -0.48 + 0.5 = 0.02, level with the lowest disc of the stage.
    scene.Add<BoxCollider>(Vec3{80, 1, 80}, Vec3{0, -0.48f, 0});
    // Reaches exactly `PodiumHeight`, where the dancer's feet are placed.
    scene.Add<BoxCollider>(Vec3{2, PodiumHeight, 2}, Vec3{0, PodiumHeight / 2, -1});
    AddCelebrants(scene);

    // Without the sun's shadows, which the reward panel, the confetti and forty coins leave no time for.
    Sky sky = Props::DaySky();
    sky.fogStart = 22;
    sky.fogEnd = 90;
    sky.shadowDistance = 0;
    // The sky is only handed over here, so building the ending leaves the current one as it is.
    return ending.Add<VictimLevelEndController>(VictimLevelEndValues{
        ._dummyPlayerCam = AddCamera(scene, {0, 5, -16}, {0, 1.3f, 0}, {.priority = -1}),
        ._piggyBankBehaviour = AddPiggyBank(scene),
        ._content = scene,
        ._contentSky = sky,
        ._transitionMaskColor = Palette::Ink.WithAlpha(0.85f),
        ._transitionMaskOpaqueColor = Palette::Ink,
    });
}

} // namespace Game
