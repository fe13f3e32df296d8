/*
 * Builds the money-gun level in code: the courtyard scenery, the gun with its pool of notes, the
 * camera and the three guarded victims. MoneyGunTemplate runs the steps in order; the camera needs
 * the Sight that AddGun makes, and the level is wired last, once the victims exist. Shared
 * constants tie the parts together: notes and victims meet by layer and tag, and Posts places the
 * victims as well as the gaps in the side walls.
 */
#include "minigames/MoneyGun/money_gun_template.hpp"

#include "art/clips.hpp"
#include "art/effects.hpp"
#include "art/figure.hpp"
#include "art/props.hpp"
#include "art/shapes.hpp"
#include "engine/physics/collider.hpp"
#include "game/flow/level_template.hpp"
#include "game/layers.hpp"
#include "minigames/MoneyGun/money_gun_canvas_rotation_controller.hpp"
#include "minigames/MoneyGun/money_gun_level_behaviour.hpp"
#include "minigames/MoneyGun/money_gun_player_controller.hpp"

namespace Game {
namespace {

using namespace Shapes;
using namespace Minigames::MoneyGun::Scripts;

// The two layers name each other in their colliders' masks: a note's trigger meets victims, and a
// victim's capsule meets notes.
constexpr int CashLayer = Layers::FirstFree;
constexpr int VictimLayer = Layers::FirstFree + 1;

/// The courtyard's walls, in metres from the middle of its near edge.
constexpr float HalfWidth = 4.6f;
constexpr float BackZ = 8.4f;
constexpr float NearZ = -4.5f;

/// Where the gun's pivot stands, and how its mount is turned: the gun's own yaw of 0 to 60 then sweeps from 30
/// degrees left to 30 right, and its pitch of 0 to 30 from a little over the heads down to the feet.
constexpr Vec3 GunAt{0, 1.5f, -1.35f};
// The magazine and its notes inherit this scale, so a note 0.3 wide measures 0.42 m in the gun.
constexpr float GunScale = 1.4f;
constexpr Vec3 MountTurn{-6, -30, 0};
// A note is away for about 1.1 seconds, 1 of flight and 0.1 before its return. At one throw every
// 0.1 seconds some 11 are out at once, so 16 keep the stream from running dry.
constexpr int PoolSize = 16;
/// In the gun's space: the point that the camera leans towards.
constexpr Vec3 SightAt{0, 0, 0.45f};
// Width and depth of a note, shared by the pool, its triggers, the crates and the loose notes on
// the ground, so that they change together.
constexpr Vec2 NoteSize{0.3f, 0.15f};

constexpr Rgba Facade = Rgba::Hex(0xFF9A8A);
constexpr Rgba Money = Rgba::Hex(0x5FC98F);
constexpr Rgba PoorJersey = Rgba::Hex(0xA89A8C);

// Where a victim stands, the point outside the courtyard that it leaves for, and the face it wears
// while poor. The farthest stands about 4.95 m from the gun's pivot; notes start 0.7 m ahead of
// the pivot and fly 5 m, so a post much farther back would be out of reach.
struct Post {
    Vec3 at;
    Vec3 exit;
    Face face;
};

/// Near left, middle right and far middle: each within the gun's sweep and well inside a note's flight.
constexpr std::array Posts{
    Post{{-0.98f, 0, 1.39f}, {-HalfWidth - 2, 0, 0.9f}, Face::Worried},
    Post{{1.16f, 0, 2.39f}, {HalfWidth + 2, 0, 2.9f}, Face::Sad},
    Post{{-0.31f, 0, 3.59f}, {-0.31f, 0, BackZ + 4}, Face::Worried},
};

AnimatorGraphPtr VictimGraph() {
    // Built on the first call and shared by the three victims. Dance and Walk wait for their
    // triggers, while the way from Dance back to Idle needs none.
    static const AnimatorGraphPtr graph = MakeGraph({{
        .states = {{"Idle", Clips::Idle(2)}, {"Dance", Clips::Dance(), 1.2f, true}, {"Walk", Clips::Walk()}},
        .transitions = {{"", "Walk", {When::Triggered("Walk")}, 0.3f},
                        {"Idle", "Dance", {When::Triggered("Dance")}, 0.15f},
                        {"Dance", "Idle", {}, 0.3f}},
    }});
    return graph;
}

AnimatorGraphPtr GuardGraph() {
    // One graph for the six guards, who stand at attention until the Sad trigger is set.
    static const AnimatorGraphPtr graph = MakeGraph({{
        .states = {{"Attention", Clips::Attention()}, {"Sad", Clips::Sad()}},
        .transitions = {{"", "Sad", {When::Triggered("Sad")}, 0.4f}},
    }});
    return graph;
}

Shape WindowShape() {
    // The window faces negative z, and each layer ends a little nearer the viewer than the one
    // behind it: the frame at -0.06, the glass at -0.08, the bars at -0.105. Surfaces at the same
    // depth would flicker.
    return Shape{}
        .Add(RoundedBox({0.95f, 1.2f, 0.12f}, 0.05f), Palette::Cream)
        .Add(RoundedBox({0.75f, 1.0f, 0.06f}, 0.03f), Palette::Sky.Lighter(0.35f), {.at = {0, 0, -0.05f}})
        .Add(RoundedBox({0.06f, 1.0f, 0.05f}, 0.02f), Palette::Cream, {.at = {0, 0, -0.08f}})
        .Add(RoundedBox({0.75f, 0.06f, 0.05f}, 0.02f), Palette::Cream, {.at = {0, 0, -0.08f}})
        .Add(RoundedBox({0.3f, 1.2f, 0.06f}, 0.03f), Palette::Violet, {.at = {-0.65f, 0, -0.04f}})
        .Add(RoundedBox({0.3f, 1.2f, 0.06f}, 0.03f), Palette::Violet, {.at = {0.65f, 0, -0.04f}})
        .Add(RoundedBox({1.05f, 0.22f, 0.3f}, 0.06f), Palette::Cream.Darker(0.05f), {.at = {0, -0.7f, -0.12f}})
        .Add(Sphere(0.09f, 6), Palette::Coral, {.at = {-0.25f, -0.55f, -0.2f}})
        .Add(Sphere(0.09f, 6), Palette::Sunflower, {.at = {0, -0.55f, -0.2f}})
        .Add(Sphere(0.09f, 6), Palette::Violet, {.at = {0.25f, -0.55f, -0.2f}});
}

/// The back of the courtyard: the front of a doll's house, two floors and a gable, with an arch in the middle.
void AddHouse(Shape& set) {
    constexpr float Height = 5.2f;
    constexpr float ArchWidth = 1.6f;
    constexpr float ArchHeight = 2.3f;
    // What is left of half the width beside the arch: 4.6 - 0.8 = 3.8. Centred at 0.8 + 1.9 = 2.7,
    // a wing runs from the arch's edge at 0.8 to the side wall at 4.6.
    const float wing = HalfWidth - ArchWidth / 2;
    for (const float side : {-1.0f, 1.0f})
        set.Add(RoundedBox({wing, Height, 0.4f}, 0.08f), Facade,
                {.at = {side * (ArchWidth / 2 + wing / 2), Height / 2, BackZ}});
    // The piece over the arch is 5.2 - 2.3 = 2.9 high and centred at 3.75, so it fills the front
    // from the opening to the roof line.
    set.Add(RoundedBox({ArchWidth, Height - ArchHeight, 0.4f}, 0.08f), Facade,
            {.at = {0, ArchHeight + (Height - ArchHeight) / 2, BackZ}})
        .Add(Torus(ArchWidth / 2, 0.09f, 20, 8, 180), Palette::Cream,
             {.at = {0, ArchHeight - 0.1f, BackZ - 0.22f}, .turn = {90, -90, 0}});
    // Floors, sills and the roof line.
    for (const float y : {0.12f, 2.75f})
        set.Add(RoundedBox({2 * HalfWidth + 0.1f, 0.22f, 0.5f}, 0.08f), Palette::Cream, {.at = {0, y, BackZ - 0.05f}});
    set.Add(RoundedBox({2 * HalfWidth + 0.4f, 0.35f, 0.7f}, 0.1f), Palette::Violet, {.at = {0, Height, BackZ}});
    // The outline is drawn flat; the turn of -90 about x stands it up with its point at the top.
    set.Add(Slab(Rounded({{-2.6f, 0}, {2.6f, 0}, {0, 1.9f}}, 0.2f), 0.5f, 0.08f), Palette::Violet,
            {.at = {0, Height + 0.1f, BackZ}, .turn = {-90, 0, 0}});
    // The gable is 0.5 deep, so its front lies 0.25 before BackZ; at 0.27 the disc sits just clear
    // of it.
    set.Add(Disc(0.42f, 20), Palette::Cream, {.at = {0, Height + 0.85f, BackZ - 0.27f}, .turn = {-90, 0, 0}});
    // The ground floor has no window at 0, where the arch is. With its shutters a window is 1.6
    // wide, so the one at 1.8 begins at 1.0, beyond the arch's edge at 0.8. The upper floor has
    // room for a fifth.
    for (const float x : {-3.3f, -1.8f, 1.8f, 3.3f})
        set.Add(WindowShape(), {.at = {x, 1.55f, BackZ - 0.2f}});
    for (const float x : {-3.3f, -1.8f, 0.0f, 1.8f, 3.3f})
        set.Add(WindowShape(), {.at = {x, 4.0f, BackZ - 0.2f}});
}

/// Low garden walls down the sides, each with a gap that a victim walks out through.
void AddSideWalls(Shape& set) {
    for (const float side : {-1.0f, 1.0f}) {
        // The order of Posts matters here: the first must leave to the left and the second to the
        // right. The third goes out through the arch and needs no gap.
        const float gapZ = side < 0 ? Posts[0].exit.z : Posts[1].exit.z;
        const float x = side * HalfWidth;
        // Two stretches of wall leave 1.6 m open around the exit. On the left, with the gap at
        // 0.9, they run from -4.5 to 0.1 and from 1.7 to 8.4.
        for (const auto [from, to] : {std::pair{NearZ, gapZ - 0.8f}, std::pair{gapZ + 0.8f, BackZ}}) {
            set.Add(RoundedBox({0.45f, 1.6f, to - from}, 0.1f), Facade.Lighter(0.2f),
                    {.at = {x, 0.8f, (from + to) / 2}})
                .Add(RoundedBox({0.6f, 0.18f, to - from + 0.1f}, 0.07f), Palette::Cream,
                     {.at = {x, 1.65f, (from + to) / 2}});
        }
        // The pillars cover the cut ends of the wall. Their radius of 0.22 narrows the way out to
        // 2 * (0.85 - 0.22) = 1.26 m.
        for (const float z : {gapZ - 0.85f, gapZ + 0.85f})
            set.Add(Cylinder(0.22f, 2.1f, 0.05f, 12), Palette::Cream, {.at = {x, 1.05f, z}})
                .Add(Sphere(0.24f, 10), Palette::Sunflower, {.at = {x, 2.25f, z}});
    }
}

/// A wooden crate heaped with notes and coins: the gun's supply.
Shape CashCrate(RandomStream& random) {
    constexpr Vec3 Size{0.95f, 0.5f, 0.65f};
    // Raised by half its height, so that the crate's origin is on the ground and callers can place
    // it at y = 0.
    Shape crate = Shape{}.Add(RoundedBox(Size, 0.06f), Palette::Wood, {.at = {0, Size.y / 2, 0}});
    for (const float y : {0.12f, 0.38f})
        crate.Add(RoundedBox({Size.x + 0.04f, 0.08f, Size.z + 0.04f}, 0.03f), Palette::Wood.Darker(0.15f),
                  {.at = {0, y, 0}});
    for (int note = 0; note < 9; ++note) {
        // The remainder spreads the nine notes over four heights, from 0.52 to 0.61, so that the
        // heap has some depth.
        const Vec3 at{random.Float(-0.3f, 0.3f), Size.y + 0.02f + 0.03f * static_cast<float>(note % 4),
                      random.Float(-0.18f, 0.18f)};
        // Notes 0, 3 and 6 take the lighter green.
        crate.Add(RoundedBox({NoteSize.x, 0.02f, NoteSize.y}, 0.006f), note % 3 ? Money : Money.Lighter(0.25f),
                  {.at = at, .turn = {random.Float(-8, 8), random.Float(0, 180), random.Float(-8, 8)}});
    }
    for (int coin = 0; coin < 4; ++coin)
        crate.Add(Cylinder(0.07f, 0.025f, 0.008f, 12), Palette::Sunflower,
                  {.at = {random.Float(-0.35f, 0.35f), Size.y + 0.14f, random.Float(-0.2f, 0.2f)},
                   .turn = {random.Float(-20, 20), 0, random.Float(-20, 20)}});
    return crate;
}

void AddCourtyard(SceneObject& root) {
    // The ground is centred between the near and back edges: 12.9 m long around z = 1.95.
    AddMesh(root, "Cobbles", Ground({2 * HalfWidth, BackZ - NearZ}, {7, 10}), {.at = {0, 0, (BackZ + NearZ) / 2}},
            {.texture = Props::Checks(Palette::Cream, Palette::Wood.Lighter(0.35f))})
        .castsShadow = false;
    // Laid 2 cm below the cobbles, since the two overlap and would flicker at the same height.
    AddMesh(root, "Lawn", Ground({80, 80}), {.at = {0, -0.02f, 10}}, {.color = Palette::Mint.Darker(0.1f)})
        .castsShadow = false;
    // The sun falls from the front, so the walls would shade little but the ground behind them; only the things that
    // stand in the courtyard are redrawn into the shadows each frame.
    Shape walls;
    AddHouse(walls);
    AddSideWalls(walls);
    // The fixed seed gives the same courtyard on each build. The loose notes, the stacks and the
    // crates draw from this one stream in turn, so an added or removed draw shifts whatever comes
    // after it.
    RandomStream random{31};
    // Play money that missed, lying about.
    for (int note = 0; note < 14; ++note) {
        // A loose note is 0.012 thick and centred at 0.012, which leaves its underside 6 mm above
        // the cobbles.
        const Vec3 at{random.Float(-3.6f, 3.6f), 0.012f, random.Float(-0.5f, 7.2f)};
        walls.Add(RoundedBox({NoteSize.x, 0.012f, NoteSize.y}, 0.004f), Money.Lighter(0.15f),
                  {.at = at, .turn = {0, random.Float(0, 180), 0}});
    }
    AddMesh(root, "Walls", walls, {}, {.gloss = 0.15f}).castsShadow = false;
    // Kept apart from the walls because shadow casting is set per mesh, and this one leaves it on.
    Shape props;
    for (const float side : {-1.0f, 1.0f}) {
        props.Add(Props::Tree(Palette::Mint), {.at = {side * 3.6f, 0, 6.6f}, .scale = Vec3{0.8f}})
            .Add(Cylinder(0.45f, 0.5f, 0.08f, 16), Palette::Coral.Darker(0.1f), {.at = {side * 3.6f, 0.25f, 6.6f}});
        props.Add(Props::Stack(random, 2), {.at = {side * 3.5f, 0, -1.2f}, .scale = Vec3{0.7f}});
    }
    props.Add(Props::Bunting({-HalfWidth, 3.4f, 5.2f}, {HalfWidth, 3.4f, 5.2f}, 0.6f, 0.32f));
    // The crates turn with their side of the gun: -1.25 * 12 = -15 degrees on the left, 1.3 * 12 =
    // 15.6 on the right.
    for (const Vec3& at : {Vec3{-1.25f, 0, -0.75f}, Vec3{1.3f, 0, -1.0f}})
        props.Add(CashCrate(random), {.at = at, .turn = {0, at.x * 12, 0}});
    AddMesh(root, "Props", props, {}, {.gloss = 0.15f});
}

Shape NoteShape() {
    // The layers share one centre and grow thicker as they get smaller, from 0.014 to 0.024. Each
    // therefore shows on both faces of the note, which is seen from either side as it flutters.
    return Shape{}
        .Add(RoundedBox({NoteSize.x, 0.014f, NoteSize.y}, 0.005f), Money)
        .Add(RoundedBox({NoteSize.x * 0.82f, 0.016f, NoteSize.y * 0.7f}, 0.005f), Money.Lighter(0.3f))
        .Add(Cylinder(0.042f, 0.02f, 0.004f, 10), Palette::Cream)
        .Add(Cylinder(0.022f, 0.024f, 0.003f, 8), Money.Darker(0.25f));
}

ParticleSettings MoneyBurst() {
    // The mesh is built once and is 1 long, so the size range below reads as the length of a
    // scrap: 0.08 to 0.12 before any scaling by its parent. Settings not replaced here keep the
    // confetti's values.
    static const MeshPtr note = RoundedBox({1, 0.06f, 0.5f}, 0.03f).Build();
    ParticleSettings burst = Effects::Confetti();
    burst.mesh = note;
    burst.colors = {Money, Money.Lighter(0.3f), Palette::Cream};
    burst.burst = 8;
    burst.speed = {1.5f, 3.5f};
    burst.seconds = {0.7f, 1.1f};
    burst.size = {0.08f, 0.12f};
    burst.spreadDegrees = 70;
    burst.gravity = 3;
    return burst;
}

/// The pool of notes sits in the magazine at the muzzle, whose right points down the barrel.
std::vector<Ref<MoneyGunCashBehaviour>> AddNotes(SceneObject& magazine) {
    // One mesh serves the whole pool.
    const MeshPtr note = NoteShape().Build();
    std::vector<Ref<MoneyGunCashBehaviour>> pool;
    ParticleSettings pop = Effects::Sparkles(Money.Lighter(0.4f));
    pop.burst = 5;
    pop.speed = {0.8f, 1.6f};
    pop.size = {0.05f, 0.08f};
    pop.seconds = {0.3f, 0.5f};
    for (int index = 0; index < PoolSize; ++index) {
        SceneObject& cash = magazine.AddChild("Cash").SetLayer(CashLayer);
        AddMesh(cash, "Note", note, {}, {.gloss = 0.2f, .isTwoSided = true}).castsShadow = false;
        // Taller than the note itself, 0.08 against 0.024, which gives the thin note more depth to
        // hit with.
        auto& trigger = cash.Add<BoxCollider>(Vec3{NoteSize.x, 0.08f, NoteSize.y});
        trigger.SetTrigger(true).meets = MaskOf(VictimLayer);
        // Off while the note waits in the magazine; ThrowCash turns it on and PutBack turns it off
        // again.
        trigger.SetEnabled(false);
        ParticleSystem& popFx = AddEffect(cash, pop);
        ParticleSystem& moneyFx = AddEffect(cash, MoneyBurst());
        // The order of the pool is the order of the first throws. Both effects are children of the
        // note, so they play where it is.
        pool.push_back(cash.Add<MoneyGunCashBehaviour>(MoneyGunCashValues{popFx, moneyFx}));
    }
    return pool;
}

/// A chunky toy blaster in the player's yellow, with a slot of notes for a muzzle.
void AddGun(SceneObject& root) {
    // The mount holds the fixed turn and the gun turns inside it, which lets the controller clamp
    // from 0. The gun's starting yaw of 30 cancels the mount's -30, so it points straight ahead.
    SceneObject& mount = root.AddChild("GunMount", {.at = GunAt, .turn = MountTurn});
    // It starts aimed down the middle of its sweep.
    SceneObject& gun = mount.AddChild("MoneyGun", {.turn = {8, 30, 0}, .scale = Vec3{GunScale}});
    Shape body = Shape{}
                     .Add(RoundedBox({0.3f, 0.26f, 0.62f}, 0.1f, 2), Palette::Sunflower, {.at = {0, 0, 0.05f}})
                     .Add(RoundedBox({0.38f, 0.14f, 0.16f}, 0.05f), Palette::Coral, {.at = {0, 0.01f, 0.42f}})
                     .Add(RoundedBox({0.3f, 0.05f, 0.05f}, 0.02f), Palette::Ink, {.at = {0, 0.01f, 0.5f}})
                     .Add(RoundedBox({0.13f, 0.3f, 0.16f}, 0.05f), Palette::Coral,
                          {.at = {0, -0.22f, -0.12f}, .turn = {-18, 0, 0}})
                     .Add(RoundedBox({0.22f, 0.1f, 0.34f}, 0.04f), Money, {.at = {0, 0.17f, 0.02f}})
                     .Add(RoundedBox({0.2f, 0.04f, 0.3f}, 0.015f), Money.Lighter(0.3f), {.at = {0, 0.23f, 0.02f}})
                     .Add(Cylinder(0.035f, 0.04f, 0.01f, 12), Palette::Cream, {.at = {0, 0.255f, 0.02f}})
                     .Add(Torus(0.08f, 0.025f, 14, 6), Palette::Ink.Lighter(0.2f),
                          {.at = {0, -0.16f, 0.06f}, .turn = {0, 0, 90}});
    AddMesh(gun, "Body", body, {}, {.gloss = 0.45f, .takesFog = false});
    // Placed at the dark slot of the muzzle. The yaw of -90 brings the magazine's right onto the
    // gun's forward, and ThrowCash sends notes along that right; another turn here would change
    // where they fly.
    SceneObject& magazine = gun.AddChild("Magazine", {.at = {0, 0.01f, 0.5f}, .turn = {0, -90, 0}});
    // What the camera leans towards, a little and a moment late, as the gun turns.
    gun.AddChild("Sight", {.at = SightAt});
    // The pitch and yaw limits stay at their defaults of 30 and 60, which MountTurn is set for.
    gun.Add<MoneyGunPlayerController>(
        MoneyGunPlayerValues{._cashBehaviours = AddNotes(magazine), ._inputSensitivity = 40});
}

Ref<MoneyGunVictimController> AddVictim(SceneObject& root, const Post& spot, int index) {
    // The tag, the collider and the controller must sit on this same object: a note checks the tag
    // of the object it touched and looks for the controller there.
    SceneObject& victim = root.AddChild("Victim", {.at = spot.at, .turn = {0, 180, 0}}).SetTag("Victim");
    victim.SetLayer(VictimLayer);
    // Centred at half its height of 1.9, the capsule stands on the ground.
    victim.Add<CapsuleCollider>(0.36f, 1.9f, Vec3{0, 0.95f, 0}).meets = MaskOf(CashLayer);
    const Figure figure = AddFigure(victim, {.color = PoorJersey, .face = spot.face, .graph = VictimGraph()});
    figure.animator->appliesRootMotion = true;
    // Offsets of 0, 0.3 and 0.6 keep the three from moving in step.
    figure.animator->loopOffset = 0.3f * static_cast<float>(index);

    // The tie, on the chest.
    SceneObject& tie = figure[Bone::Spine].AddChild("Tie", {.at = {0, 0.22f, 0.2f}});
    // The tie belongs to the spine bone and so follows the chest. Its flat outline is turned by
    // 90, the opposite way to the gable, and hangs down from the knot with the wide end at the top
    // left to the knot to cover.
    AddMesh(tie, "Tie",
            Shape{}
                .Add(RoundedBox({0.09f, 0.07f, 0.04f}, 0.015f), Palette::Coral, {.at = {0, 0.12f, 0}})
                .Add(Slab(Rounded({{-0.06f, 0}, {0.06f, 0}, {0.02f, 0.26f}, {-0.02f, 0.26f}}, 0.01f), 0.03f, 0.01f),
                     Palette::Coral, {.at = {0, 0.1f, 0}, .turn = {90, 0, 0}}),
            {}, {.gloss = 0.3f});

    // Both are copies of the figure's own material, so the rich look differs from the poor one in
    // colour, face and gloss and in nothing else.
    Material poor = figure.body->material;
    Material rich = poor;
    rich.color = Money;
    rich.texture = TextureOf(Face::Happy);
    rich.gloss = 0.25f;

    SceneObject& canvas = victim.AddChild("Bar", {.at = {0, 2.3f, 0}});
    canvas.Add<MoneyGunCanvasRotationController>();
    // Turned, so that a bar that looks at the camera fills from the camera's left.
    SceneObject& face = canvas.AddChild("Face", {.turn = {0, 180, 0}});
    // Within the turned face, negative z points to the camera. The rim, track and fill step
    // forward by 0.004 each to be drawn in that order, and the rim shows as a border 0.04 wide.
    face.AddChild("Rim").Add<SpriteRenderer>(nullptr, Vec2{0.9f, 0.22f}, Palette::Ink);
    face.AddChild("Track", {.at = {0, 0, -0.004f}}).Add<SpriteRenderer>(nullptr, Vec2{0.82f, 0.14f}, Palette::Cream);
    auto& fill = face.AddChild("Fill", {.at = {0, 0, -0.008f}})
                     .Add<SpriteRenderer>(nullptr, Vec2{0.82f, 0.14f}, Palette::Sunflower);

    ParticleSettings poof = Effects::CoinFountain();
    ParticleSystem& poofFx = AddEffect(victim, poof, {.at = {0, 1.2f, 0}, .scale = Vec3{0.45f}});

    std::vector<Ref<Animator>> guards;
    for (const float side : {-1.0f, 1.0f}) {
        // Guards are children of the root, not of the victim, so they stay behind when it walks
        // off. They stand 0.64 to either side and 0.2 behind, each turned 12 degrees outwards.
        const Figure guard = AddFigure(
            root, {.outfit = Outfit::Soldier, .graph = GuardGraph()},
            {.at = spot.at + Vec3{side * 0.64f, 0, 0.2f}, .turn = {0, 180 - side * 12, 0}, .scale = Vec3{0.92f}});
        // The six offsets differ: 0 and 0.5 for the first pair, 0.2 and 0.7 for the second, 0.4
        // and 0.9 for the third.
        guard.animator->loopOffset = 0.2f * static_cast<float>(index) + (side > 0 ? 0.5f : 0);
        guards.push_back(guard.animator);
    }
    // Also under the root, since a target that hung from the victim would move along with it.
    SceneObject& exit = root.AddChild("Exit", {.at = spot.exit});
    return victim.Add<MoneyGunVictimController>(MoneyGunVictimValues{._fillImage = fill,
                                                                     ._canvas = canvas,
                                                                     ._tie = tie,
                                                                     ._bodyRenderer = figure.body,
                                                                     ._victimMat = poor,
                                                                     ._richMat = rich,
                                                                     ._poofParticle = poofFx,
                                                                     ._guardAnimators = guards,
                                                                     ._exitPoint = exit});
}

} // namespace

void MoneyGunTemplate(SceneObject& root) {
    Sky sky = Props::DaySky();
    // The back wall is about 12.5 m ahead of the camera, so fog from 18 m leaves the courtyard
    // clear and fades what lies beyond.
    sky.fogStart = 18;
    sky.fogEnd = 60;
    sky.shadowDistance = 16;
    auto& level = MakeLevel<MoneyGunLevelBehaviour>(root, {._skybox = sky}, Vec3{55, -30, 0});
    AddCourtyard(root);
    AddGun(root);
    constexpr Vec3 CameraAt{0, 5.7f, -4.1f};
    constexpr Vec3 LookAt{0, 0.7f, 2.1f};
    // Framed for the gun as it starts, down the middle of its sweep.
    const Ref<SceneObject> sight = root.FindChild("Sight");
    // The offset is the gap between the sight and LookAt at the start, so the first view is aimed
    // exactly at LookAt. From then on the aim moves as the sight does when the gun turns.
    AddCamera(root, CameraAt, LookAt,
              {.lens = {.fieldOfView = 60, .nearest = 0.3f},
               .lookAt = sight,
               .aimOffset = LookAt - sight->Position(),
               .lag = 0.35f});
    MoneyGunLevelValues victims;
    // The index staggers the animations of each group, so it must follow the order of Posts from
    // 0.
    for (std::size_t index = 0; index < Posts.size(); ++index)
        victims._victims.push_back(AddVictim(root, Posts[index], static_cast<int>(index)));
    // The list must be in place before the level's OnStart, which subscribes to the victims it
    // finds there.
    Wire<MoneyGunLevelValues>(level, std::move(victims));
}

} // namespace Game
