/*
 * Builds the whole level in code: the cloth, the tea set, the cake stand where pairs land, the
 * board of tins, the hands, two cameras and the clock. The builder functions return or fill in
 * references to what they make, and these are gathered in one `MatchGameValues`. The controller is
 * added near the end and takes those values over, so whatever it needs must be in place by then.
 * Body and lid meshes are shared by the tins, which get their own colours through their materials.
 */
#include "minigames/MatchGame/match_game_template.hpp"

#include "art/effects.hpp"
#include "art/icons.hpp"
#include "art/props.hpp"
#include "art/shapes.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/picture.hpp"
#include "game/flow/level_template.hpp"
#include "game/layers.hpp"
#include "game/ui/level_hud.hpp"
#include "minigames/MatchGame/biscuit_template.hpp"
#include "minigames/MatchGame/match_game_controller.hpp"
#include "minigames/MatchGame/match_game_level_behaviour.hpp"

namespace Game::Minigames::MatchGame {
namespace {

using namespace Shapes;
using namespace Scripts;
using namespace Scripts::Behaviours;

// The tins are put on this layer and the controller's ray is masked to it, so a tap passes through
// the rest of the scene.
constexpr int TinLayer = Layers::FirstFree;
// Ten tins make five pairs, as many as there are biscuit shapes. A larger board needs more shapes
// and more entries in `TinColors`, and the number of tins must stay even.
constexpr int Columns = 2;
constexpr int Rows = 5;
// With tins 1.2 wide this leaves gaps of 0.4 across and 0.3 in depth.
const Vec2 Spacing{1.6f, 1.5f};
constexpr float TinSize = 1.2f;
// A biscuit with its top at 0.37 and a thickness of 0.08 reaches down to 0.29, just into this
// floor, and stays 0.07 below the rim.
constexpr float TinFloor = 0.3f;
constexpr float TinRim = 0.44f;
constexpr float LidThickness = 0.1f;
/// The lid swings up and back on its hinge, past upright.
const Vec3 OpenLid{112, 0, 0};
// The last row stands at z = 6 and ends at 6.6. The cake stand here, 1.08 in radius, begins at
// 7.32 and so clears it.
const Vec3 MatchPoint{0, 0, 8.4f};
constexpr float StandHeight = 0.95f;
constexpr float HandSize = 0.95f;
const Vec3 HandRest{1.3f, 1.1f, -0.2f};

constexpr Rgba Pink = Rgba::Hex(0xFF9CC0);
constexpr Rgba Orange = Rgba::Hex(0xFF9A3C);
constexpr Rgba Teal = Rgba::Hex(0x2FA39A);
constexpr Rgba Plum = Rgba::Hex(0xA05CB0);
// One colour for each tin, looked up by its index.
const std::array TinColors{Palette::Coral, Palette::Violet, Palette::Sunflower, Teal, Palette::Navy,
                           Pink,           Orange,          Palette::Mint,      Plum, Palette::Wood};

/// Blue gingham: white, and blue where the bands cross twice as deep as where they do not.
TexturePtr Gingham() {
    // The two bands each cover half the picture and cross in a quarter of it. That leaves a
    // quarter white, half in the light blue and a quarter in the deep one.
    constexpr int Pixels = 128;
    constexpr auto Size = static_cast<float>(Pixels);
    const Rgba band = Palette::Sky.WithAlpha(0.45f);
    return PaintedTexture(Pixels, Pixels, {.repeats = true}, [=](Picture& picture) {
        picture.Fill(Colors::White)
            .Fill(Contour::Rectangle({0, 0}, {Size / 2, Size}), band)
            .Fill(Contour::Rectangle({0, 0}, {Size, Size / 2}), band);
    });
}

Sky TeaSky() {
    Sky sky = Props::DaySky();
    // The tins, the cake stand and the tea set lie within 16 of both cameras and stay clear of the
    // fog. The edges of the cloth are some 70 away, past `fogEnd`, so they fade out of sight.
    sky.fogStart = 16;
    sky.fogEnd = 48;
    sky.horizon = Rgba::Hex(0xE8F4FF);
    // The sky keeps one colour from the horizon down.
    sky.nadir = sky.horizon;
    sky.shadowDistance = 18;
    return sky;
}

void AddCloth(SceneObject& table) {
    constexpr Vec2 Size{160, 160};
    AddMesh(table, "Cloth", Ground(Size, Size / 1.2f), {.at = {0, 0, 6}}, {.texture = Gingham()}).castsShadow = false;
}

/// The body is white where the tile's own colour shows.
MeshPtr TinBody() {
    constexpr float Wall = 0.07f;
    const float half = TinSize / 2;
    Shape body;
    body.Add(RoundedBox({TinSize, TinFloor, TinSize}, 0.09f, 1), Colors::White, {.at = {0, TinFloor / 2, 0}});
    // The walls are 0.14 + 0.04 = 0.18 high and run from 0.26 to 0.44. The extra 0.04 sinks them
    // into the floor block, so no gap shows at the joint.
    const float wallHeight = TinRim - TinFloor + 0.04f;
    const float wallY = TinRim - wallHeight / 2;
    for (const float side : {-1.0f, 1.0f}) {
        body.Add(RoundedBox({TinSize, wallHeight, Wall}, 0.03f), Colors::White,
                 {.at = {0, wallY, side * (half - Wall / 2)}});
        body.Add(RoundedBox({Wall, wallHeight, TinSize}, 0.03f), Colors::White,
                 {.at = {side * (half - Wall / 2), wallY, 0}});
    }
    // Tint 0 keeps these parts in their own cream and white whatever the colour of the tin. The
    // second box is placed within the trim, and ends up at 0.16 + 0.14 = 0.30, lining the floor
    // between the walls.
    Shape trim = RoundedBox({TinSize + 0.02f, 0.06f, TinSize + 0.02f}, 0.03f).Paint(Palette::Cream);
    trim.Add(RoundedBox({TinSize - 2 * Wall, 0.02f, TinSize - 2 * Wall}, 0.01f), Colors::White,
             {.at = {0, TinFloor - 0.14f, 0}});
    body.Add(trim.SetTint(0), {.at = {0, 0.14f, 0}});
    return body.Build();
}

// Takes half sizes, so `Box(0.46f, 0.34f)` is 0.92 wide and 0.68 deep.
std::vector<Vec2> Box(float halfWidth, float halfDepth) {
    return {{-halfWidth, -halfDepth}, {halfWidth, -halfDepth}, {halfWidth, halfDepth}, {-halfWidth, halfDepth}};
}

/// Lies ahead of its hinge, along -z.
MeshPtr TinLid() {
    // The lid reaches 0.03 past the tin on each side.
    const float half = TinSize / 2 + 0.03f;
    Shape lid = RoundedBox({2 * half, LidThickness, 2 * half}, 0.045f, 1).Paint(Colors::White);
    lid.Add(RoundedBox({2 * half - 0.2f, 0.03f, 2 * half - 0.2f}, 0.015f), Colors::White,
            {.at = {0, LidThickness / 2, 0}});
    Shape plain;
    // A rolled rim, a raised panel, and a paper label in a golden frame.
    const float top = LidThickness / 2;
    // Frame, label and drawing are stacked in small steps. The top faces of the two slabs come to
    // 0.072 and 0.078, and the ink lies at 0.08, so none of them share a plane.
    plain.Add(Slab(Rounded(Box(0.46f, 0.34f), 0.08f), 0.02f, 0.008f), Palette::Sunflower, {.at = {0, top + 0.012f, 0}});
    plain.Add(Slab(Rounded(Box(0.42f, 0.3f), 0.07f), 0.02f, 0.008f), Palette::Cream, {.at = {0, top + 0.018f, 0}});
    // A teacup, drawn on the label.
    const float ink = top + 0.03f;
    // The wide end of the cup points to +z, towards the hinge, and the saucer lies on the -z side.
    // Seen from the cameras, which look from -z, the cup stands upright.
    Shape cup = Flat(Rounded({{-0.13f, 0.1f}, {0.13f, 0.1f}, {0.09f, -0.08f}, {-0.09f, -0.08f}}, 0.03f));
    cup.Add(Ring(0.035f, 0.065f, 16), {.at = {0.15f, 0, 0.02f}});
    cup.Add(Flat(Rounded(Box(0.2f, 0.025f), 0.02f)), {.at = {0, 0, -0.14f}});
    plain.Add(cup, Palette::Coral, {.at = {-0.03f, ink, 0.03f}, .scale = {1.25f, 1, 1.25f}});
    for (const Vec2& corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}})
        plain.Add(Sphere(0.025f, 6), Palette::Sunflower,
                  {.at = {corner.x * (half - 0.09f), top + 0.008f, corner.y * (half - 0.09f)}});
    // The grip sticks out at the front, and the two barrels below lie along x at the hinge.
    plain.Add(RoundedBox({0.3f, 0.05f, 0.1f}, 0.02f), Palette::Cream, {.at = {0, 0, -half - 0.03f}});
    for (const float side : {-1.0f, 1.0f})
        plain.Add(Cylinder(0.04f, 0.16f, 0.01f, 8), Palette::Cream,
                  {.at = {side * 0.36f, -0.01f, half}, .turn = {0, 0, 90}});
    lid.Add(plain.SetTint(0));
    // Up to here the lid is centred on the origin. This last shift puts the hinge edge on the
    // origin and the underside at height 0, so turning the lid object swings it on its hinge and
    // not about its middle.
    return Shape{}.Add(lid, {.at = {0, LidThickness / 2, -half}}).Build();
}

SceneObject& AddHand(SceneObject& parent, std::string name, Vec3 at) {
    SceneObject& hand = parent.AddChild(std::move(name), {.at = at});
    SpriteRenderer& picture = hand.Add<SpriteRenderer>(Icons::Hand(), Vec2{HandSize});
    // With the pivot at the fingertip, the position of the object is the spot that the finger
    // touches.
    picture.pivot = Icons::HandFingertip;
    picture.facesCamera = true;
    picture.material.isAlwaysOnTop = true;
    picture.material.order = 2;
    // Drawn over everything, it would point at the buttons of the panels that follow a loss.
    hand.Add<DrawnDuringPlay>();
    return hand;
}

std::vector<Ref<CookieBehaviour>> AddTins(SceneObject& table) {
    // Built on the first call and kept, so later boards reuse the same two meshes.
    static const MeshPtr body = TinBody();
    static const MeshPtr lid = TinLid();
    std::vector<Ref<CookieBehaviour>> tins;
    SceneObject& board = table.AddChild("Board");
    for (int index = 0; index < Columns * Rows; ++index) {
        // The quotient is the row and the remainder the column. Index 7 gives row 3 and column 1,
        // which lies at x = 0.8 and z = 4.5.
        const auto [row, column] = std::div(index, Columns);
        const Vec3 at{Spacing.x * (static_cast<float>(column) - 0.5f), 0, Spacing.y * static_cast<float>(row)};
        SceneObject& tin = board.AddChild("Tin", {.at = at}).SetLayer(TinLayer);
        // The box stands on the table and reaches 0.7 high, over the closed lid at 0.54. It sits
        // on the same object as the `CookieBehaviour`, which is what the controller asks the ray's
        // hit for.
        tin.Add<BoxCollider>(Vec3{TinSize, 0.7f, TinSize}, Vec3{0, 0.35f, 0});
        const Rgba color = TinColors.at(static_cast<std::size_t>(index));
        AddMesh(tin, "Body", body, {}, {.color = color, .gloss = 0.5f});
        // The hinge stands at the back edge of the tin on top of the rim, matching the lid mesh,
        // which extends from its origin towards -z.
        SceneObject& cover = tin.AddChild("Lid", {.at = {0, TinRim, TinSize / 2 + 0.03f}});
        AddMesh(cover, "Top", lid, {}, {.color = color.Lighter(0.12f), .gloss = 0.6f});
        // As a child of the lid this hand swings with it. It rests near the front edge, and its
        // position is also the target of the big hand, even while it is hidden.
        SceneObject& hand = AddHand(cover, "Hand", {0.12f, LidThickness, -TinSize - 0.02f});
        hand.SetActive(false);
        tins.emplace_back(
            tin.Add<CookieBehaviour>(CookieValues{._cover = cover, ._openOpenRot = OpenLid, ._hand = hand}));
    }
    return tins;
}

/// Porcelain, with a rim of coral; what it holds stands on the returned point.
SceneObject& AddCakeStand(SceneObject& table) {
    // Pairs of radius and height, from the foot up to the rim and then in to the axis, where
    // radius 0 closes the plate. The plate lies at 0.92, a little below the rim.
    const std::vector<Vec2> profile{{0.62f, 0},
                                    {0.6f, 0.07f},
                                    {0.2f, 0.14f},
                                    {0.1f, 0.3f},
                                    {0.08f, 0.7f},
                                    {0.16f, 0.82f},
                                    {1.02f, 0.88f},
                                    {1.08f, StandHeight},
                                    {1.0f, StandHeight},
                                    {0.9f, StandHeight - 0.03f},
                                    {0, StandHeight - 0.03f}};
    Shape stand = Lathe(profile, 32).Paint(Palette::Cream);
    stand.Add(Torus(1.05f, 0.035f, 32, 6), Palette::Coral, {.at = {0, StandHeight - 0.01f, 0}});
    stand.Add(Torus(0.6f, 0.03f, 24, 6), Palette::Coral, {.at = {0, 0.05f, 0}});
    std::vector<Vec2> doily;
    for (int step = 0; step < 72; ++step) {
        const float degrees = 5.0f * static_cast<float>(step);
        // Eighteen scallops over 72 points give four points each, with radii 0.90, 0.86, 0.82 and
        // 0.86.
        const float radius = 0.86f + 0.04f * std::cos(glm::radians(degrees * 18));
        doily.push_back(radius * Vec2{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))});
    }
    // Lies 0.005 above the plate, so the two surfaces stay apart.
    stand.Add(Flat(doily), Colors::White, {.at = {0, StandHeight - 0.025f, 0}});
    SceneObject& object = AddMesh(table, "CakeStand", stand, {.at = MatchPoint}, {.gloss = 0.7f}).Object();
    // The match point is a child of the stand and moves with it. At 0.92 it is level with the
    // plate, so tins land on the surface.
    return object.AddChild("MatchPoint", {.at = {0, StandHeight - 0.03f, 0}});
}

Shape Teapot() {
    Shape pot = Lathe({{0.3f, 0}, {0.55f, 0.12f}, {0.68f, 0.45f}, {0.6f, 0.8f}, {0.3f, 0.95f}, {0.28f, 1}, {0, 1}}, 20)
                    .Paint(Palette::Coral);
    // The lid starts at 0.97, slightly below the top of the pot at 1, so the two overlap without a
    // gap.
    pot.Add(Lathe({{0.3f, 0}, {0.24f, 0.1f}, {0.06f, 0.16f}, {0.09f, 0.24f}, {0, 0.26f}}, 16), Palette::Cream,
            {.at = {0, 0.97f, 0}});
    pot.Add(Tube({{0.55f, 0.4f, 0}, {0.85f, 0.55f, 0}, {1.0f, 0.85f, 0}}, 0.07f), Palette::Coral);
    pot.Add(Torus(0.28f, 0.06f, 16, 6, 200), Palette::Coral, {.at = {-0.62f, 0.52f, 0}, .turn = {90, 0, -80}});
    pot.Add(Torus(0.63f, 0.04f, 24, 6), Palette::Cream, {.at = {0, 0.45f, 0}});
    return pot;
}

Shape CupAndSaucer(Rgba color) {
    Shape set = Lathe({{0.32f, 0}, {0.36f, 0.03f}, {0.34f, 0.05f}, {0, 0.04f}}, 20).Paint(Palette::Cream);
    set.Add(Lathe({{0.1f, 0.04f}, {0.2f, 0.12f}, {0.26f, 0.32f}, {0.24f, 0.32f}, {0, 0.25f}}, 18), color);
    // The tea lies at 0.28, between the bottom of the cup at 0.25 and its rim at 0.32.
    set.Add(Disc(0.23f, 18), Rgba::Hex(0xB0703A), {.at = {0, 0.28f, 0}});
    set.Add(Torus(0.08f, 0.025f, 10, 5, 220), color, {.at = {0.27f, 0.2f, 0}, .turn = {90, 0, -60}});
    return set;
}

Shape SugarBowl() {
    Shape bowl =
        Lathe({{0.16f, 0}, {0.3f, 0.12f}, {0.32f, 0.26f}, {0.3f, 0.27f}, {0, 0.2f}}, 18).Paint(Palette::Violet);
    // The turn comes from the x position, which gives the three cubes different angles: -24, 27
    // and 3 degrees.
    for (const Vec3& at : {Vec3{-0.08f, 0.26f, 0.02f}, Vec3{0.09f, 0.27f, -0.05f}, Vec3{0.01f, 0.3f, 0.1f}})
        bowl.Add(RoundedBox(Vec3{0.11f}, 0.02f), Colors::White, {.at = at, .turn = {10, at.x * 300, 15}});
    return bowl;
}

void AddTeaSet(SceneObject& table) {
    // The pieces are merged into one mesh under one material. They stand at 2.4 or more to either
    // side, clear of the tins, which end at 1.4.
    Shape set;
    set.Add(Teapot(), {.at = {-2.5f, 0, 8.6f}, .turn = {0, -35, 0}, .scale = Vec3{1.25f}});
    set.Add(CupAndSaucer(Palette::Sky), {.at = {2.45f, 0, 6.2f}, .turn = {0, 200, 0}, .scale = Vec3{1.3f}});
    set.Add(CupAndSaucer(Palette::Mint), {.at = {-2.4f, 0, 3.5f}, .turn = {0, 20, 0}, .scale = Vec3{1.3f}});
    set.Add(CupAndSaucer(Pink), {.at = {2.5f, 0, 0.9f}, .turn = {0, 160, 0}, .scale = Vec3{1.3f}});
    set.Add(SugarBowl(), {.at = {2.6f, 0, 9.3f}, .scale = Vec3{1.4f}});
    set.Add(Disc(0.55f, 24), Palette::Cream, {.at = {-2.5f, 0.01f, 0.4f}});
    AddMesh(table, "TeaSet", set, {}, {.gloss = 0.6f});
}

// Writes the timer into `values`, so it must run before the controller takes them.
void AddHud(SceneObject& level, MatchGameValues& values) {
    SceneObject& hud = AddLevelHud(level);
    values._timer = hud.Add<Timer>(TimerValues{._timeText = AddClock(hud)});
}

} // namespace

void MatchGameTemplate(SceneObject& root) {
    MakeLevel<MatchGameLevelBehaviour>(root, {._skybox = TeaSky(), ._blendSeconds = 1.1f}, Vec3{60, -25, 0});
    SceneObject& table = root.AddChild("Table");
    AddCloth(table);
    AddTeaSet(table);
    SceneObject& matchPoint = AddCakeStand(table);
    AddEffect(matchPoint, Effects::Sparkles(Palette::Sunflower), {.at = {0, 0.6f, 0}, .scale = Vec3{1.6f}});

    MatchGameValues values{
        ._cookieDatas = BiscuitRecords(),
        ._cookieBehaviours = AddTins(table),
        ._cookieLayer = MaskOf(TinLayer),
        ._matchTransform = matchPoint,
        ._moveHand = AddHand(table, "HelpingHand", HandRest),
    };
    // Picks up the particle system that `AddEffect` placed under the match point above.
    values._matchEffect = matchPoint.GetInChildren<ParticleSystem>();
    const Lens lens{.nearest = 0.5f, .farthest = 120};
    AddCamera(root, {0, 8.6f, -2.6f}, {0, 0, 3.7f}, {.lens = lens});
    // The opening view, low and close, holds by its priority until the controller switches it off
    // in `OnStart`.
    values._introCamera = AddCamera(root, {0.6f, 3.4f, -4.2f}, {0, 0.4f, 3}, {.priority = 11, .lens = lens});
    AddHud(root, values);
    // The values are moved away here, so anything still to be wired has to be set before this
    // line.
    root.Add<MatchGameController>(std::move(values));
    AddEndScene(root);
}

} // namespace Game::Minigames::MatchGame
