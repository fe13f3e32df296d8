/*
 * Builds the playroom that the level takes place in, and the doll, soldiers and cork launchers
 * that stand in it. AddPlayMat lays mat, walls, lines and room below one parent and measures them
 * from the layout's width and finish, so a longer track stretches them together. AddWatcherDoll
 * and AddSoldier return what the caller wires into controllers, while AddProjectileSpawner wires
 * its own pool. The cork mesh, the lamp picture and the soldiers' animation graph are built once
 * and kept in static variables.
 */
#include "game/main_game/play_mat_template.hpp"

#include "art/clips.hpp"
#include "art/doll.hpp"
#include "art/effects.hpp"
#include "art/figure.hpp"
#include "art/props.hpp"
#include "art/shapes.hpp"
#include "engine/render/picture.hpp"
#include "game/layers.hpp"
#include "game/main_game/track_props.hpp"

namespace Game {
namespace {

using namespace Shapes;

constexpr float MatStartZ = -16;
constexpr float MatRunOut = 26;
constexpr float BlockSize = 2;

void AddMat(SceneObject& parent, const PlayMatLayout& layout) {
    constexpr float StripePairLength = 6;
    const float length = layout.finishZ + MatRunOut - MatStartZ;
    // The mat's origin is its middle, so local z runs from -length / 2 to length / 2. A finish at
    // 80 gives a length of 122 and a middle at z 45.
    SceneObject& mat = parent.AddChild("Mat", {.at = {0, 0, MatStartZ + length / 2}}).SetLayer(Layers::Ground);
    mat.Add<PlatformSearchHelper>();
    // One unit thick with its middle at -0.5, so its top lies at y 0, level with the stripes. It
    // reaches 0.8 past them on both sides, right up to the walls.
    mat.Add<BoxCollider>(Vec3{layout.width + 1.6f, 1, length}, Vec3{0, -0.5f, 0});

    // Plain faces cost far less to fill than a texture would.
    const auto addStripes = [&](const char* name, float shift, Rgba color) {
        Shape stripes;
        // Each colour fills 3 of every 6 units: shift 0 covers 0 to 3, 6 to 9 and so on, shift 3
        // the gaps between. The last stripe may stick out past the mat's end by less than 3.
        for (float z = shift; z < length; z += StripePairLength)
            stripes.Add(Ground({layout.width, StripePairLength / 2}),
                        {.at = {0, 0, z - length / 2 + StripePairLength / 4}});
        AddMesh(mat, name, stripes, {}, {color}).castsShadow = false;
    };
    const auto addHem = [&](const char* name, float side) {
        AddMesh(mat, name, RoundedBox({0.8f, 0.3f, length}, 0.14f), {.at = {side * (layout.width / 2 + 0.3f), 0, 0}},
                {Palette::Cream})
            .castsShadow = false;
    };
    addStripes("Stripes1", 0, layout.color);
    addHem("Sides1", -1);
    addHem("Sides2", 1);
    addStripes("Stripes2", StripePairLength / 2, layout.color.Lighter(0.38f));
}

/// In short lengths, so that those out of view are skipped.
void AddWalls(SceneObject& parent, const PlayMatLayout& layout) {
    constexpr int StacksPerLength = 8;
    constexpr float Spacing = BlockSize * 1.12f;
    RandomStream random{11};
    std::vector<MeshPtr> lengths;
    // Three lengths of 8 stacks are built once and reused in turn, which saves a mesh for each
    // piece of wall.
    for (int variant = 0; variant < 3; ++variant) {
        Shape wall;
        for (int stack = 0; stack < StacksPerLength; ++stack)
            wall.Add(Props::Stack(random, random.Int(1, 4)),
                     {.at = {0, 0, Spacing * static_cast<float>(stack)}, .scale = Vec3{BlockSize}});
        lengths.push_back(wall.Build());
    }
    const float x = layout.width / 2 + 0.8f + BlockSize / 2;
    // Counts on across both sides, so they need not match: a mat 122 long takes 7 pieces of 17.92
    // a side, and the second side then starts with variant 1.
    std::size_t index = 0;
    SceneObject& buildings = parent.AddChild("Buildings");
    for (const float side : {-1.0f, 1.0f}) {
        for (int length = 0;
             static_cast<float>(length) * Spacing * StacksPerLength < layout.finishZ + MatRunOut - MatStartZ; ++length)
            AddMesh(buildings, "Wall", lengths[index++ % lengths.size()],
                    {.at = {side * x, 0, MatStartZ + static_cast<float>(length) * Spacing * StacksPerLength}});
        // One plain box a side keeps runners in, so they cannot catch on the gaps between stacks.
        // It spans z -200 to 200 whatever the mat's length, so a much longer track would outrun
        // it.
        parent.AddChild("WallBody")
            .SetLayer(Layers::Ground)
            .Add<BoxCollider>(Vec3{BlockSize, 8, 400}, Vec3{side * x, 4, 0});
    }
}

void AddLines(SceneObject& parent, const PlayMatLayout& layout) {
    constexpr float Square = 0.9f;
    constexpr float PostHeight = 6.4f;
    const float half = layout.width / 2;
    // The lines lie 0.015 and 0.02 above the mat, because faces at the same height would flicker
    // through each other.
    Shape lines = Shape{}.Add(Ground({layout.width, 0.35f}), Palette::Cream, {.at = {0, 0.015f, 0}});
    // The count is rounded down and the squares are then widened to fill the mat: a width of 10
    // gives 11 columns of 0.909 instead of 0.9.
    const int columns = static_cast<int>(layout.width / Square);
    for (int cell = 0; cell < 3 * columns; ++cell) {
        const auto [row, column] = std::div(cell, columns);
        const float side = layout.width / static_cast<float>(columns);
        lines.Add(Ground({side, side}), (row + column) % 2 ? Palette::Ink : Palette::Cream,
                  {.at = {side * (static_cast<float>(column) + 0.5f) - half, 0.02f,
                          layout.finishZ + side * static_cast<float>(row)}});
    }
    AddMesh(parent, "Lines", lines).castsShadow = false;

    // The word is on a row of boards under the top bar, each narrow enough that the view behind a runner passing
    // under it, wherever across the mat, takes in at least one whole.
    constexpr int Boards = 4;
    constexpr float BoardGap = 0.2f;
    constexpr float BoardY = PostHeight - 1.05f;
    const Vec2 board{(layout.width - static_cast<float>(Boards + 1) * BoardGap) / Boards, 1};
    Shape gate = Shape{}.Add(RoundedBox({layout.width, 0.32f, 0.14f}, 0.07f), Palette::Coral,
                             {.at = {0, BoardY + board.y / 2 + 0.1f, 0}});
    for (const float side : {-1.0f, 1.0f}) {
        gate.Add(Cylinder(0.28f, PostHeight, 0.08f), Palette::Cream, {.at = {side * half, PostHeight / 2, 0}});
        gate.Add(Sphere(0.5f), Palette::Sunflower, {.at = {side * half, PostHeight + 0.2f, 0}});
    }
    gate.Add(Props::Bunting({-half, PostHeight - 1.95f, 0}, {half, PostHeight - 1.95f, 0}, 0.02f, 0.6f));
    SceneObject& ribbon = AddMesh(parent, "Ribbon", gate, {.at = {0, 0, layout.finishZ + 1}}).Object();
    const MeshPtr plate = Shape{}.Add(RoundedBox({board.x, board.y, 0.18f}, 0.08f), Palette::Coral).Build();
    for (int index = 0; index < Boards; ++index) {
        const float x = -half + BoardGap + (board.x + BoardGap) * (static_cast<float>(index) + 0.5f);
        SceneObject& sign = AddMesh(ribbon, "FinishBoard", plate, {.at = {x, BoardY, 0}}).Object();
        AddWorldText(sign, "FINISH", 0.68f, {.at = {0, 0, -0.15f}});
    }
}

void AddPlayroom(SceneObject& parent, const PlayMatLayout& layout) {
    const float far = layout.finishZ + MatRunOut;
    // Lies 0.06 below the mat's surface, so that the mat covers it and the two do not flicker.
    AddMesh(parent, "Floor", Ground({900, 900}, {90, 45}), {.at = {0, -0.06f, far}}, {.texture = Props::FloorBoards()})
        .castsShadow = false;
    Shape toys = Shape{}
                     .Add(Props::RingTower(), {.at = {-22, 0, far + 8}, .scale = Vec3{13}})
                     .Add(Props::Ball(Palette::Coral), {.at = {21, 0, far + 14}, .scale = Vec3{14}})
                     .Add(Props::Tree(Palette::Mint.Darker(0.1f)), {.at = {-15, 0, far - 42}, .scale = Vec3{3.6f}})
                     .Add(Props::Tree(Palette::Mint.Darker(0.1f)), {.at = {16, 0, far - 30}, .scale = Vec3{4}});
    AddMesh(parent, "Toys", toys).castsShadow = false;
    const MeshPtr cloud = Props::Cloud().Build();
    // Placed from the far end of the mat, so they keep their distance behind the doll on a track
    // of another length.
    for (const Vec3& at : {Vec3{-27, 36, 40}, Vec3{30, 29, 60}, Vec3{12, 55, 70}})
        AddMesh(parent, "Cloud", cloud, {.at = at + Axis::Forward * far, .scale = Vec3{7}},
                {.glow = 0.7f, .takesFog = false})
            .castsShadow = false;
}

SceneObject& AddBeams(SceneObject& gaze) {
    constexpr float Length = 16;
    constexpr float SweepDegrees = 4;
    Shape beams;
    // The beam is modelled pointing up. A turn of 90 about x would lay it level, so 104 dips it 14
    // degrees towards the ground, and the 1 degree to either side spreads the pair a little.
    for (const float side : {-1.0f, 1.0f})
        beams.Add(Lathe({{0.07f, 0}, {0.2f, Length}}, 8)
                      .PaintUpwards(Palette::Stop.WithAlpha(0.75f), Palette::Stop.WithAlpha(0.1f)),
                  {.at = {0.26f * side, 0, -0.1f}, .turn = {104, side, 0}});
    SceneObject& laser = AddMesh(gaze, "Laser", beams, {.turn = {0, -SweepDegrees, 0}},
                                 {.shading = Shading::Unlit, .blend = Blend::Alpha})
                             .Object();
    // The laser was placed at -4 degrees, so the tween swings it to 4 and back without end. It is
    // started here once, and the object is then handed back hidden.
    Tween::LocalRotation(laser, {0, SweepDegrees, 0}, 0.7f)
        .Ease(Ease::InOutSine)
        .Loops(Tween::Forever, Loop::BackAndForth);
    return laser.SetActive(false);
}

} // namespace

Sky PlayMatSky() {
    Sky sky = Props::DaySky();
    sky.fogStart = 85;
    sky.fogEnd = 300;
    sky.shadowDistance = 42;
    return sky;
}

void AddPlayMat(SceneObject& parent, const PlayMatLayout& layout) {
    AddMat(parent, layout);
    AddWalls(parent, layout);
    AddLines(parent, layout);
    AddPlayroom(parent, layout);
}

SceneObject& AddFinishTrigger(SceneObject& parent, const PlayMatLayout& layout) {
    // With its middle 1.5 past the line and a depth of 2, the trigger begins half a unit beyond
    // the line and ends 2.5 beyond it.
    SceneObject& finish = parent.AddChild("Finish", {.at = {0, 0, layout.finishZ + 1.5f}});
    finish.Add<BoxCollider>(Vec3{layout.width + 2, 6, 2}).SetTrigger(true).meets = MaskOf(Layers::Runner);
    return finish;
}

/// The light inside the doll's lamp, in white for the phase's colour to tint: a bright core in a soft glow.
TexturePtr LampLight() {
    // Painted on the first call and shared by later ones. The three rounded bars lie inside one
    // another, each smaller and more opaque, which makes the glow fall off outwards.
    static const TexturePtr light = PaintedTexture(512, 64, {}, [](Picture& picture) {
        picture.Fill(Contour::Rectangle({0, 0}, {512, 64}, 32), Colors::White.WithAlpha(0.3f))
            .Fill(Contour::Rectangle({8, 10}, {496, 44}, 22), Colors::White.WithAlpha(0.6f))
            .Fill(Contour::Rectangle({14, 18}, {484, 28}, 14), Colors::White);
    });
    return light;
}

WatcherValues AddWatcherDoll(SceneObject& parent, Vec3 at, float scale) {
    const Doll doll = AddDoll(parent, {at, {0, 180, 0}, Vec3{scale}});
    for (const Ref<Renderer>& part : doll.head->GetAllInChildren<Renderer>())
        part->castsShadow = false;

    // A lamp on the doll's front, lit in the colour of the phase, whose light draws back to its left end as the phase
    // runs out: a cream case round a frosted tube, with the light on the runners' side of it.
    constexpr Vec2 Tube{1.46f, 0.2f};
    // The doll faces the runners by a half turn and the bar undoes it by another, so the bar's
    // left is the runners' left and its -z points at them. Glass at -0.07 and light at -0.08 thus
    // lie in front of the case, which ends at -0.06.
    SceneObject& bar = doll.model->AddChild("PhaseBar", {.at = {0, 1.5f, 0.95f}, .turn = {0, 180, 0}}).SetActive(false);
    AddMesh(bar, "Case", RoundedBox({Tube.x + 0.2f, Tube.y + 0.16f, 0.12f}, 0.09f), {},
            {.color = Palette::Cream, .glow = 0.2f})
        .castsShadow = false;
    auto& glass =
        bar.AddChild("Glass", {.at = {0, 0, -0.07f}}).Add<SpriteRenderer>(nullptr, Tube, Palette::Cream.Darker(0.12f));
    glass.material.blend = Blend::Opaque;
    auto& fill = bar.AddChild("Fill", {.at = {-Tube.x / 2, 0, -0.08f}})
                     .Add<SpriteRenderer>(LampLight(), Vec2{Tube.x, Tube.y + 0.08f}, Colors::Red);
    // With the pivot on the left edge and the object at the tube's left end, narrowing the sprite
    // keeps that end in place: at half width the light covers -0.73 to 0.
    fill.pivot = {0, 0.5f};
    fill.material.order = 1;
    const auto addLamp = [&](float side, Rgba color) -> SceneObject& {
        MeshRenderer& lamp =
            AddMesh(*doll.model, "Lamp", Sphere(0.17f), {.at = {side, 1.45f, 0.12f}}, {.color = color, .glow = 0.7f});
        lamp.castsShadow = false;
        return lamp.Object();
    };
    // As the doll is turned round, its x of 1 is on the runners' left: they see the green lamp on
    // the left and the red one on the right.
    return {._laserObject = AddBeams(*doll.gaze),
            ._greenLight = addLamp(1, Palette::Go),
            ._redLight = addLamp(-1, Palette::Stop),
            ._fillParent = bar,
            ._imgFill = fill,
            ._redLightRotation = {6, 0, 0},
            ._greenLightRotation = {0, 179, 0},
            ._toyHeadBehaviour =
                doll.model->Add<ToyHeadBehaviour>(ToyHeadValues{doll.head, doll.model->AddChild("HeadReference")})};
}

ProjectileSpawner& AddProjectileSpawner(SceneObject& level, const GunPost& post) {
    constexpr int PoolSize = 6;
    static const MeshPtr cork = Shape{}
                                    .Add(Lathe({{0, -0.22f}, {0.2f, -0.2f}, {0.14f, 0.2f}, {0, 0.22f}}, 8),
                                         Rgba::Hex(0xB9703A), {.turn = {90, 0, 0}})
                                    .Build();
    ParticleSettings streak = Effects::Stream(Effects::Dust(), 90);
    streak.colors = {Palette::Sunflower, Palette::Coral, Colors::White};
    streak.speed = {0, 0.4f};
    streak.seconds = {0.2f};

    SceneObject& pool = level.AddChild("Projectiles");
    // The cork is drawn corkLift above its object, so the spawner sits as much below the muzzle.
    // With a muzzle at height 4.4 and a lift of 1 it is at 3.4, and a cork there still shows at
    // 4.4.
    auto& spawner =
        pool.AddChild("Spawner").SetPosition(post.muzzle - Axis::Up * post.corkLift).Add<ProjectileSpawner>();
    const Placement lifted{.at = {0, post.corkLift, 0}, .scale = Vec3{post.corkSize}};
    SceneObject& muzzle = pool.AddChild("Muzzle").SetActive(false);
    AddEffect(muzzle, Effects::MuzzleFlash(), {.at = lifted.at, .turn = {-90, 0, 0}, .scale = lifted.scale * 2.0f});

    ProjectileSpawnerValues values;
    for (int index = 0; index < PoolSize; ++index) {
        SceneObject& projectile = pool.AddChild("Projectile");
        AddMesh(projectile, "Cork", cork, lifted).castsShadow = false;
        AddEffect(projectile, streak, lifted);
        // Fast at first, so that the last stretch of a long shot is slow enough to be seen.
        values.Projectiles.emplace_back(
            projectile.Add<Projectile>(ProjectileValues{post.soldier, muzzle, spawner, Ease::OutCubic}));
    }
    // The projectiles need the spawner and the spawner needs their list, so it is added bare and
    // given its values last.
    Wire(spawner, values);
    return spawner;
}

SoldierController& AddSoldier(SceneObject& parent, const Placement& placement) {
    // Firing hangs on the Attack trigger, so code that makes a soldier shoot must raise exactly
    // that name.
    static const AnimatorGraphPtr graph =
        MakeGraph({{.states = {{"Aim", Clips::Aim()}, {"Fire", Clips::Fire(), 1, true}},
                    .transitions = {{"", "Fire", {When::Triggered("Attack")}, 0.05f}, {"", "Aim"}}}});
    SceneObject& soldier =
        *AddFigure(parent, {.outfit = Outfit::Soldier, .graph = graph, .shadow = FigureShadow::Blob}, placement).model;
    return soldier.Add<SoldierController>(SoldierValues{soldier});
}

Shape HelmetShape() {
    constexpr Rgba Tin = Rgba::Hex(0xCFDCEE);
    return Shape{}
        .Add(Dome(0.38f, 16), Tin, {.scale = {1, 1.1f, 1}})
        .Add(Cylinder(0.47f, 0.07f, 0.03f, 16), Palette::Sky)
        .Add(Sphere(0.08f, 8), Palette::Sunflower, {.at = {0, 0.45f, 0}});
}

} // namespace Game
