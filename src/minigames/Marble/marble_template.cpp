#include "minigames/Marble/marble_template.hpp"

#include "art/clips.hpp"
#include "art/effects.hpp"
#include "art/figure.hpp"
#include "art/props.hpp"
#include "art/shapes.hpp"
#include "engine/physics/collider.hpp"
#include "game/flow/level_template.hpp"
#include "game/layers.hpp"
#include "minigames/Marble/animation_events.hpp"
#include "minigames/Marble/camera_controller.hpp"
#include "minigames/Marble/ground_controller.hpp"
#include "minigames/Marble/marble_game_level_behaviour.hpp"
#include "minigames/Marble/marble_pit.hpp"
#include "minigames/Marble/marble_player_controller.hpp"
#include "minigames/Marble/other_guy_controller.hpp"

namespace Game {
namespace {

using namespace Shapes;
using namespace Minigames::MarbleGame;
using namespace Minigames::MarbleGame::Scripts;
using ::MarbleGame::Scripts::Behaviours::GroundBehaviours;
using ::MarbleGame::Scripts::Behaviours::GroundTypes;
using ::MarbleGame::Scripts::Behaviours::GroundValues;
using ::MarbleGame::Scripts::Controllers::GroundController;
using ::MarbleGame::Scripts::Controllers::MarbleSoldierValues;
using ::MarbleGame::Scripts::Controllers::SoldierController;
using Minigames::MarbleGame::Scripts::Behaviours::MarbleGameValues;
using Minigames::MarbleGame::Scripts::Behaviours::MarbleOwner;

constexpr int MarbleLayer = Layers::FirstFree;
constexpr int ZoneLayer = Layers::FirstFree + 1;
constexpr int MarblesPerSide = 3;
/// The player's hand is a size larger than a figure's, as a hand near the eyes looks.
constexpr float HandScale = 1.5f;

constexpr Rgba Sand = Rgba::Hex(0xF1DDB3);
constexpr Rgba Brick = Rgba::Hex(0xD9654B);
constexpr Rgba Chalk = Palette::Cream;
constexpr Vec3 SunRotation{52, -28, 0};

/// A marble of sand-coloured glass would vanish in the pit: each side's are bright and banded.
struct MarbleLook {
    Rgba glass;
    Rgba band;
};
constexpr MarbleLook PlayerMarbles{Palette::Sunflower, Palette::Navy};
constexpr MarbleLook OtherGuyMarbles{Palette::Violet, Palette::Cream};

/// Thrown marbles are heavy and the sand brakes them hard, so that the strength of a throw decides where it stops,
/// whatever the scatter and the spin that every throw gets, and a marble rests within a few seconds.
constexpr BodySettings MarbleBody{
    .isKinematic = true, .mass = 700, .drag = 0.35f, .spinDrag = 0.995f, .isContinuous = true};
constexpr float SandFriction = 1;
/// A marble that reaches the wall with speed to spare bounces back out of the strip before it.
constexpr float WallBounciness = 0.8f;

// Strengths, as impulses in newton seconds. The player throws from farther back than the opponent, and so a little
// harder: a swipe still leaves the marble where the same swipe would from the opponent's throw point.
constexpr float PlayerLeastForce = 2380;
constexpr float PlayerFullForce = 10700;
constexpr float FullSwipePixels = 900;
// The opponent's gentle throws stop short of the strip before the wall; its hard ones reach the wall with so much speed
// that they bounce back out of the strip, and far from the wall.
constexpr float SlowLeastForce = 6600;
constexpr float SlowMostForce = 7700;
constexpr float FastLeastForce = 11000;
constexpr float FastMostForce = 13000;

void AddSandpit(SceneObject& root) {
    AddMesh(root, "Floor", Ground({70, 70}, {12, 12}), {.at = {0, -0.32f, 6}}, {.texture = Props::FloorBoards()})
        .castsShadow = false;
    const float length = Pit::WallZ - Pit::BackZ;
    const float middleZ = (Pit::WallZ + Pit::BackZ) / 2;
    AddMesh(root, "Sand", Ground({2 * Pit::HalfWidth, length}), {.at = {0, 0, middleZ}}, {.color = Sand}).castsShadow =
        false;

    // The wooden frame of the pit.
    constexpr float Rim = 0.3f;
    constexpr float RimHeight = 0.5f;
    Shape frame;
    for (const float side : {-1.0f, 1.0f})
        frame.Add(RoundedBox({Rim, RimHeight, length + 2 * Rim}, 0.08f), Palette::Wood,
                  {.at = {side * (Pit::HalfWidth + Rim / 2), RimHeight / 2 - 0.32f, middleZ}});
    frame.Add(RoundedBox({2 * Pit::HalfWidth + 2 * Rim, RimHeight, Rim}, 0.08f), Palette::Wood,
              {.at = {0, RimHeight / 2 - 0.32f, Pit::BackZ - Rim / 2}});
    AddMesh(root, "Frame", frame, {}, {.gloss = 0.15f});

    SceneObject& bodies = root.AddChild("PitBodies").SetLayer(Layers::Ground);
    bodies.Add<BoxCollider>(Vec3{2 * Pit::HalfWidth + 2, 1, length + 4}, Vec3{0, -0.5f, middleZ}).friction =
        SandFriction;
    for (const float side : {-1.0f, 1.0f})
        bodies.Add<BoxCollider>(Vec3{Rim, 3, length + 2}, Vec3{side * (Pit::HalfWidth + Rim / 2), 1.5f, middleZ});
    bodies.Add<BoxCollider>(Vec3{2 * Pit::HalfWidth + 1, 3, Rim}, Vec3{0, 1.5f, Pit::BackZ - Rim / 2});

    // Chalk: the throw line, the lines between the zones, and the hatched strip before the wall.
    Shape chalk;
    for (const float z : {Pit::ThrowLineZ, Pit::FirstAwardZ, Pit::SecondAwardZ, Pit::FailZ})
        chalk.Add(RoundedBox({2 * Pit::HalfWidth - 0.2f, 0.01f, 0.07f}, 0.004f), Chalk, {.at = {0, 0.006f, z}});
    for (float x = -Pit::HalfWidth + 0.15f; x < Pit::HalfWidth - 0.3f; x += 0.42f)
        chalk.Add(RoundedBox({0.07f, 0.01f, 1.3f}, 0.004f), Palette::Stop,
                  {.at = {x + 0.3f, 0.006f, (Pit::FailZ + Pit::WallZ) / 2}, .turn = {0, 40, 0}});
    AddMesh(root, "Chalk", chalk, {}, {.glow = 0.25f}).castsShadow = false;
}

void AddWall(SceneObject& root, MarbleGameValues& level) {
    constexpr Vec3 BrickSize{0.56f, 0.24f, 0.4f};
    constexpr float Joint = 0.03f;
    Shape bricks;
    const float span = 2 * Pit::HalfWidth + 1.4f;
    int row = 0;
    for (float y = BrickSize.y / 2; y < Pit::WallHeight; y += BrickSize.y + Joint, ++row) {
        const float shift = row % 2 ? (BrickSize.x + Joint) / 2 : 0;
        for (float x = -span / 2 + BrickSize.x / 2 - shift; x < span / 2; x += BrickSize.x + Joint) {
            const float tint = 0.06f * static_cast<float>((row * 7 + static_cast<int>(x * 10)) % 3);
            bricks.Add(RoundedBox(BrickSize, 0.04f), Brick.Darker(tint),
                       {.at = {x, y - 0.32f + 0.3f, Pit::WallZ + BrickSize.z / 2}});
        }
    }
    bricks.Add(RoundedBox({span + 0.1f, 0.12f, BrickSize.z + 0.1f}, 0.04f), Palette::Cream,
               {.at = {0, Pit::WallHeight + 0.04f, Pit::WallZ + BrickSize.z / 2}});
    AddMesh(root, "Bricks", bricks);
    SceneObject& wall = root.AddChild("Wall", {.at = {0, 0, Pit::WallZ + BrickSize.z / 2}}).SetLayer(Layers::Ground);
    BoxCollider& face = wall.Add<BoxCollider>(Vec3{span, 3, BrickSize.z}, Vec3{0, 1.2f, 0});
    face.bounciness = WallBounciness;
    level._wall = face;
}

void AddToys(SceneObject& root) {
    RandomStream random{11};
    Shape toys;
    toys.Add(Props::Stack(random, 3), {.at = {-3.6f, -0.32f, 14.5f}, .scale = Vec3{1.3f}})
        .Add(Props::Stack(random, 2), {.at = {3.9f, -0.32f, 15.5f}, .scale = Vec3{1.2f}})
        .Add(Props::Ball(Palette::Sky), {.at = {-3.2f, -0.32f, 7}, .scale = Vec3{0.9f}})
        .Add(Props::Drum(Palette::Mint), {.at = {3.3f, -0.32f, 4}, .scale = {0.8f, 0.6f, 0.8f}})
        .Add(Props::Tree(Palette::Mint), {.at = {-4.5f, -0.32f, 18}, .scale = Vec3{1.4f}})
        .Add(Props::Tree(Palette::Go.Lighter(0.2f)), {.at = {4.8f, -0.32f, 19}, .scale = Vec3{1.6f}});
    // A spade left in the sand, and a bucket on the floor outside the rim, where it hides none of the lane from the
    // throw.
    constexpr Vec3 Bucket{-Pit::HalfWidth - 0.75f, -0.11f, 8.9f};
    toys.Add(Cylinder(0.28f, 0.42f, 0.04f, 16), Palette::Sky, {.at = Bucket})
        .Add(Torus(0.27f, 0.03f, 16, 6, 180), Palette::Navy, {.at = Bucket + Vec3{0, 0.22f, 0}, .turn = {0, 90, 90}})
        .Add(RoundedBox({0.22f, 0.03f, 0.3f}, 0.01f), Palette::Coral, {.at = {1.2f, 0.02f, 2.3f}, .turn = {0, 30, 0}})
        .Add(Rod({1.05f, 0.03f, 2.05f}, {0.8f, 0.05f, 1.6f}, 0.03f), Palette::Wood);
    AddMesh(root, "Toys", toys);
}

struct Zone {
    float fromZ;
    float toZ;
    GroundTypes type;
    float award;
};

void AddZones(SceneObject& root) {
    SceneObject& grounds = root.AddChild("Grounds");
    grounds.Add<GroundController>();
    constexpr std::array Zones{Zone{Pit::BackZ - 0.5f, Pit::FirstAwardZ, GroundTypes::None, 0},
                               Zone{Pit::FirstAwardZ, Pit::SecondAwardZ, GroundTypes::AwardGround, 50},
                               Zone{Pit::SecondAwardZ, Pit::FailZ, GroundTypes::AwardGround, 100},
                               Zone{Pit::FailZ, Pit::WallZ + 0.5f, GroundTypes::FailGround, 0}};
    for (const Zone& zone : Zones) {
        const float middle = (zone.fromZ + zone.toZ) / 2;
        SceneObject& ground = grounds.AddChild("Ground", {.at = {0, -0.05f, middle}}).SetLayer(ZoneLayer);
        ground.Add<BoxCollider>(Vec3{2 * Pit::HalfWidth + 0.6f, 0.1f, zone.toZ - zone.fromZ}).SetTrigger(true).meets =
            0;
        Ref<TextRenderer> label;
        if (zone.type == GroundTypes::AwardGround) {
            label = AddWorldText(ground, "", 0.62f, {.at = {0, 0.065f, 0}, .turn = {90, 0, 0}}, Chalk);
        } else if (zone.type == GroundTypes::FailGround) {
            AddWorldText(ground, "OUT", 0.5f, {.at = {0, 0.07f, -0.2f}, .turn = {90, 0, 0}}, Palette::Stop);
        }
        ground.Add<GroundBehaviours>(GroundValues{._text = label, .GroundType = zone.type, .AwardValue = zone.award});
    }
}

Shape MarbleShape(const MarbleLook& look) {
    return Shape{}
        .Add(Sphere(Pit::MarbleRadius, 16), look.glass)
        .Add(Torus(Pit::MarbleRadius * 0.985f, 0.035f, 20, 6), look.band, {.turn = {0, 0, 90}})
        .Add(Torus(Pit::MarbleRadius * 0.7f, 0.03f, 14, 6), look.band, {.turn = {90, 0, 0}, .scale = {1, 1.45f, 1}});
}

SceneObject& AddMarble(SceneObject& side, Vec3 at, MarbleOwner owner) {
    SceneObject& marble = side.AddChild("Marble", {.at = at}).SetLayer(MarbleLayer);
    static const MeshPtr player = MarbleShape(PlayerMarbles).Build();
    static const MeshPtr other = MarbleShape(OtherGuyMarbles).Build();
    AddMesh(marble, "Glass", owner == MarbleOwner::Player ? player : other, {}, {.gloss = 0.9f});
    // A puff of sand where it comes to rest.
    ParticleSettings puff = Effects::Dust();
    puff.colors = {Sand.Darker(0.08f), Sand.Lighter(0.3f)};
    AddEffect(marble, puff, {.at = {0, -Pit::MarbleRadius, 0}, .scale = Vec3{0.8f}});
    SphereCollider& body = marble.Add<SphereCollider>(Pit::MarbleRadius);
    body.meets = MaskOf(Layers::Ground, MarbleLayer);
    body.friction = SandFriction;
    body.bounciness = 1;
    marble.Add<RigidBody>(MarbleBody);
    marble.Add<Behaviours::MarbleBehaviour>(Behaviours::MarbleValues{._minForce = PlayerLeastForce,
                                                                     ._maxForce = PlayerFullForce,
                                                                     ._minSlowForce = SlowLeastForce,
                                                                     ._maxSlowForce = SlowMostForce,
                                                                     ._minFastForce = FastLeastForce,
                                                                     ._maxFastForce = FastMostForce,
                                                                     ._maxInputRangeToMaximizeForce = FullSwipePixels,
                                                                     ._rewardGroundLayer = MaskOf(ZoneLayer),
                                                                     ._owner = owner});
    return marble;
}

/// The line of marbles that waits beside a side's throw point, nearest first, from `z` backwards.
void AddLine(SceneObject& side, float x, float z, MarbleOwner owner) {
    for (int index = 0; index < MarblesPerSide; ++index)
        AddMarble(side, {x, Pit::MarbleRadius, z - 0.46f * static_cast<float>(index)}, owner);
}

struct ReadOut {
    Ref<SceneObject> line;
    Ref<TextRenderer> text;
};

ReadOut AddReadOut(SceneObject& root, Rgba color, float x, float textX) {
    SceneObject& indicator = root.AddChild("Indicator");
    auto& line = indicator.Add<LineRenderer>(Material{.color = color, .shading = Shading::Unlit}, 0.08f);
    line.points = {{x, 0.04f, Pit::ThrowLineZ}, {x, 0.04f, Pit::ThrowLineZ}};
    line.castsShadow = false;
    line.SetEnabled(false);
    TextRenderer& text = AddWorldText(root, "", 0.75f, {.at = {textX, 0.1f, 1.7f}, .turn = {90, 0, 0}}, color);
    return {indicator, text};
}

/// The player's own wooden hand, its palm forward, in a cream cuff, and the sunflower sleeve of its forearm running
/// back up out of the bottom of the view towards the player's eyes, so that the hand reaches into the pit from the
/// player.
Shape MittShape() {
    constexpr Vec3 Wrist{0, -0.27f, 0};
    // Back and up from the wrist, as the hand stands at rest: past the bottom edge of the views behind it.
    constexpr Vec3 Elbow = Wrist + Vec3{0.08f, -0.42f, -1.55f};
    return Shape{}
        .Add(Capsule(0.11f, 0.3f, 12), Palette::Wood, {.scale = {1, 1, 0.6f}})
        .Add(Capsule(0.04f, 0.14f, 8), Palette::Wood, {.at = {0.11f, -0.01f, 0}, .turn = {0, 0, -35}})
        .Add(Cylinder(0.13f, 0.12f, 0.04f, 14), Palette::Cream, {.at = {0, -0.21f, 0}})
        .Add(Sphere(0.115f, 12), Palette::Sunflower, {.at = Wrist})
        .Add(Rod(Wrist, Elbow, 0.115f, 14), Palette::Sunflower);
}

struct PlayerSide {
    Ref<Controllers::MarbleController> controller;
    std::vector<Ref<Renderer>> hand;
};

PlayerSide AddPlayerSide(SceneObject& root) {
    SceneObject& side = root.AddChild("PlayerMarbles");
    // Beside the hand on the opponent's side, where the view over the player's shoulder finds them.
    AddLine(side, Pit::PlayerX + 0.6f, Pit::PlayerZ + 0.45f, MarbleOwner::Player);
    constexpr Vec3 HandAt{Pit::PlayerX + 0.1f, 0.34f, Pit::PlayerZ - 0.32f};
    SceneObject& hand = root.AddChild("PlayerHand", {.at = HandAt, .turn = {35, 0, 0}});
    // Shown from the start, so that the first look at the pit finds the player's own hand beside its marbles.
    MeshRenderer& mitt = AddMesh(hand, "Mitt", MittShape(), {.scale = Vec3{HandScale}});
    mitt.castsShadow = false;
    SceneObject& throwPos =
        root.AddChild("PlayerThrowPos", {.at = {Pit::PlayerX, Pit::MarbleRadius + 0.04f, Pit::PlayerZ}});
    SceneObject& target =
        root.AddChild("PlayerHandTarget", {.at = HandAt + Vec3{0, -0.06f, 0.42f}, .turn = {70, 0, 0}});
    const ReadOut readOut = AddReadOut(root, PlayerMarbles.glass, Pit::PlayerX, Pit::PlayerX - 0.1f);
    auto& controller = side.Add<Controllers::MarbleController>(Controllers::MarbleSideValues{
        ._otherGuyHandle = {},
        ._throwPos = throwPos,
        ._hand = hand,
        ._handTarget = target,
        ._handRenderers = {mitt},
        ._owner = MarbleOwner::Player,
        ._indicatorController = readOut.line,
        ._scoreText = readOut.text,
    });
    side.Add<Behaviours::MarblePlayerController>(Behaviours::MarblePlayerValues{controller});
    return {controller, {mitt}};
}

AnimatorGraphPtr OpponentGraph() {
    constexpr float CrouchDegrees = 70;
    const auto ready = [](Pose& pose, float swing) {
        pose.Crouch(CrouchDegrees).Spine({45, -8, 0}).Head({-26, 6, 0});
        pose.Arm(Left, 25, 30, 50).Arm(Right, 62 + swing, 12, 18);
    };
    const ClipPtr wait = Clips::Make({2.4f}, [ready](Pose& pose, float phase) { ready(pose, 3 * Wave(phase)); });
    const ClipPtr toss = Clips::Make({.seconds = 0.9f, .loops = false, .events = {{0.5f, std::string{"Toss"}}}},
                                     [ready](Pose& pose, float phase) {
                                         ready(pose, Keyed<float>(phase, {{0, 0}, {0.32f, -70}, {0.5f, 22}, {1, 0}}));
                                     });
    return MakeGraph({{.states = {{"Ready", wait}, {"Toss", toss, 1, true}, {"Death", Clips::FallBack(), 1, true}},
                       .transitions = {{"", "Death", {When::Triggered("Death")}, 0.15f},
                                       {"Ready", "Toss", {When::Triggered("Throw")}, 0.1f},
                                       {"Toss", "Ready", {}, 0.2f}}}});
}

struct OtherSide {
    Ref<Controllers::OtherGuyController> controller;
    Ref<Animator> animator;
    Ref<SceneObject> figure;
};

OtherSide AddOtherSide(SceneObject& root) {
    SceneObject& side = root.AddChild("OtherGuyMarbles");
    AddLine(side, Pit::OtherGuyX + 0.6f, Pit::OtherGuyZ - 0.08f, MarbleOwner::OtherGuy);
    const Figure figure =
        AddFigure(root, {.color = OtherGuyMarbles.glass, .face = Face::Smug, .graph = OpponentGraph()},
                  {.at = {Pit::OtherGuyX + 0.25f, 0, Pit::OtherGuyZ - 0.63f}});
    figure.model->SetName("OtherGuy");
    figure.model->Add<Controllers::AnimationEvents>();
    SceneObject& throwPos =
        root.AddChild("OtherGuyThrowPos", {.at = {Pit::OtherGuyX, Pit::MarbleRadius + 0.04f, Pit::OtherGuyZ}});
    SceneObject& hand = root.AddChild("OtherGuyHand", {.at = {Pit::OtherGuyX, 0.4f, Pit::OtherGuyZ - 0.28f}});
    SceneObject& target = root.AddChild("OtherGuyHandTarget", {.at = {Pit::OtherGuyX, 0.35f, Pit::OtherGuyZ + 0.12f}});
    const ReadOut readOut = AddReadOut(root, OtherGuyMarbles.glass, Pit::OtherGuyX, Pit::OtherGuyX + 0.1f);
    auto& controller = side.Add<Controllers::MarbleController>(Controllers::MarbleSideValues{
        ._otherGuyHandle = figure[Bone::RightHand],
        ._throwPos = throwPos,
        ._hand = hand,
        ._handTarget = target,
        ._owner = MarbleOwner::OtherGuy,
        ._indicatorController = readOut.line,
        ._scoreText = readOut.text,
    });
    auto& other = side.Add<Controllers::OtherGuyController>(Controllers::OtherGuyValues{controller, figure.animator});
    return {other, figure.animator, figure.model};
}

AnimatorGraphPtr GuardGraph() {
    // The shot falls as the aim ends.
    static const AnimatorGraphPtr graph = AimAndFireGraph(2.7f);
    return graph;
}

Ref<SoldierController> AddGuard(SceneObject& root, SceneObject& player, SceneObject& otherGuy) {
    constexpr Vec3 Stand{2.55f, 0, 10.6f};
    constexpr float BlockHeight = 0.7f;
    AddMesh(root, "GuardBlock", Props::Block(Palette::Navy, 2),
            {.at = Stand + Vec3{0, -0.32f, 0}, .scale = {0.9f, BlockHeight + 0.32f, 0.9f}});
    const Figure guard = AddFigure(root, {.outfit = Outfit::Soldier, .graph = GuardGraph()},
                                   {.at = Stand + Vec3{0, BlockHeight, 0}, .turn = {0, 200, 0}, .scale = Vec3{1.15f}});
    guard.model->SetName("Guard");
    SceneObject& muzzle = guard[Bone::RightHand].AddChild("Muzzle", {.at = GunMuzzle, .turn = {90, 0, 0}});
    muzzle.SetActive(false);
    AddEffect(muzzle, Effects::MuzzleFlash(), {.scale = Vec3{0.7f}});
    return guard.model->Add<SoldierController>(MarbleSoldierValues{
        .SoldierHead = guard[Bone::Head],
        ._muzzle = muzzle,
        ._player = player,
        ._otherGuy = otherGuy,
        ._ikEnd = guard[Bone::RightHand],
        ._ikBend = {1, -1, 0},
    });
}

/// Over the player, who lies shot on the sand at the front of the view, its feet towards the lane, and the guard who
/// fired beyond it at the far end, on his block by the wall. The fallen figure is part of this view and is shown only
/// with it; the opponent stays out of it, to the right.
Ref<VirtualCamera> AddDeathView(SceneObject& root) {
    constexpr Vec3 Fallen{Pit::PlayerX - 0.2f, 0, Pit::PlayerZ + 2.1f};
    VirtualCamera& death = AddCamera(root, {Pit::PlayerX - 1.25f, 3.1f, Pit::PlayerZ - 2.9f},
                                     {Pit::PlayerX + 0.15f, 0, Pit::PlayerZ + 3.5f},
                                     {.lens = {.fieldOfView = 60, .nearest = 0.1f, .farthest = 120}});
    const Figure player =
        AddFigure(death.Object(), {.outfit = Outfit::Player,
                                   .face = Face::Dizzy,
                                   .graph = MakeGraph({{.states = {{"Fall", Clips::FallBack(), 1, true}}}})});
    player.model->SetName("FallenPlayer");
    player.model->SetPosition(Fallen);
    player.model->SetRotation(Euler({0, 10, 0}));
    death.Object().SetActive(false);
    return death;
}

struct DuelCameras {
    Ref<VirtualCamera> player;
    Ref<VirtualCamera> guy;
    Ref<VirtualCamera> dance;
    Ref<VirtualCamera> top;
    Ref<VirtualCamera> death;
};

DuelCameras AddCameras(SceneObject& root) {
    const Lens pit{.fieldOfView = 60, .nearest = 0.15f, .farthest = 120};
    DuelCameras cameras;
    // From the player's eyes, straight down the lane: its own hand and marble at the bottom, and the whole lane up to
    // the wall and its OUT band above them, so that the player sees how far a swipe must send the marble.
    cameras.player = AddCamera(root, {Pit::PlayerX + 0.15f, 2.5f, Pit::PlayerZ - 2.2f},
                               {Pit::PlayerX + 0.35f, 0, Pit::PlayerZ + 2.5f}, {.lens = pit});
    // Over the player's shoulder: the player's hand and marbles in front, the opponent ahead of them to the right.
    cameras.guy = AddCamera(root, {Pit::PlayerX - 0.35f, 1.45f, Pit::PlayerZ - 1.7f}, {1.4f, 0, 2.5f}, {.lens = pit});
    cameras.dance = AddCamera(root, {-0.3f, 1.7f, 4.2f}, {0.1f, 1.05f, -1.2f}, {.lens = pit});
    cameras.top =
        AddCamera(root, {0, 19.5f, 4.6f}, {0, 0, 5.9f}, {.lens = {.fieldOfView = 45, .nearest = 1, .farthest = 120}});
    cameras.death = AddDeathView(root);
    for (const Ref<VirtualCamera>& camera : {cameras.player, cameras.dance, cameras.top})
        camera->SetEnabled(false);
    return cameras;
}

} // namespace

void MarbleTemplate(SceneObject& root) {
    Sky sky = Props::DaySky();
    sky.fogStart = 30;
    sky.fogEnd = 90;
    sky.shadowDistance = 26;
    auto& level =
        MakeLevel<Behaviours::MarbleGameLevelBehaviour>(root, {._skybox = sky, ._blendSeconds = 1.1f}, SunRotation);
    MarbleGameValues values;
    AddSandpit(root);
    AddWall(root, values);
    AddToys(root);
    AddZones(root);

    const PlayerSide player = AddPlayerSide(root);
    const OtherSide other = AddOtherSide(root);
    // Where the guard aims at the player: the player's own eyes, behind the hand.
    SceneObject& playerHead = root.AddChild("PlayerHead", {.at = {Pit::PlayerX, 1.6f, Pit::PlayerZ - 1.58f}});
    const Ref<SoldierController> soldier = AddGuard(root, playerHead, *other.figure);

    const Figure dancer = AddFigure(
        root,
        {.outfit = Outfit::Player, .face = Face::Happy, .graph = MakeGraph({{.states = {{"Dance", Clips::Dance()}}}})},
        {.at = {Pit::PlayerX, 0, Pit::PlayerZ - 0.78f}, .turn = {0, -12, 0}});
    dancer.model->SetName("PlayerDancer");
    dancer.model->SetActive(false);

    const DuelCameras cameras = AddCameras(root);
    root.AddChild("Cameras").Add<Controllers::CameraController>(
        Controllers::MarbleCameraValues{cameras.player, cameras.guy, cameras.dance, cameras.top, cameras.death});

    values._soldier = soldier;
    values._playerDancer = dancer.model;
    values._playerHand = player.hand;
    values._otherAnimator = other.animator;
    Wire<MarbleGameValues>(level, values);
    AddEndScene(root);
}

} // namespace Game
