/*
 * Makes the set of the cookie game: the table with its scenery and sky, the tins and mitts, and
 * the cookies themselves. A cookie is stacked from the bottom up as dough wedges, a stamped shape,
 * a path of waypoints with crumbs, and a layer of icing. CookieShapes gives the outlines, and
 * AddCookieShape turns one into an inactive object with its CookieData. The heights of these
 * layers derive from the thickness constants, so they move together when those change.
 */
#include "minigames/CookieGame/cookie_set_template.hpp"

#include "art/effects.hpp"
#include "art/props.hpp"
#include "art/shapes.hpp"
#include "engine/render/picture.hpp"

namespace Game::Minigames::CookieGame {
namespace {

using namespace Shapes;

constexpr Rgba Dough = Rgba::Hex(0xF0B354);
constexpr Rgba Stamp = Rgba::Hex(0xF6C56A);
constexpr Rgba Baked = Rgba::Hex(0x8A4B1E);
constexpr Rgba Icing = Rgba::Hex(0xFFF1D2);
constexpr float DoughThickness = 0.12f;
// The shape is pressed 0.01 into the dough, so the needle's path lies at 0.12 + 0.035 - 0.01 =
// 0.145.
constexpr float StampThickness = 0.035f;
/// The top of the stamped shape, where the needle runs.
constexpr float StampTop = DoughThickness + StampThickness - 0.01f;
constexpr int PieceCount = 8;
constexpr float WaypointSpacing = 0.11f;
/// The stamped shape is modelled this much smaller than it shows.
constexpr float ShapeModelScale = 0.01f;

/// The shapes' tops point towards -z: that side is up on the screen whenever the cookie is looked at.
std::vector<Vec2> Flipped(std::vector<Vec2> outline) {
    for (Vec2& point : outline)
        point.y = -point.y;
    // Mirroring turns the winding round, and reversing the points restores it. The former last
    // point now comes first, which is where the needle's path will start.
    std::ranges::reverse(outline);
    return outline;
}

std::vector<Vec2> HeartOutline(float size) {
    constexpr int Steps = 56;
    std::vector<Vec2> outline;
    for (int step = 0; step < Steps; ++step) {
        const float t = 2 * Pi * static_cast<float>(step) / Steps;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        // The curve reaches 16 to each side and runs from about 12 at the lobes to -17 at the tip;
        // adding 3 roughly centres it. For a size of 0.56 the half width becomes 16 * 0.56 / 17 =
        // 0.53.
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        outline.emplace_back(Vec2{x, y + 3} * (size / 17));
    }
    return outline;
}

/// Points along the closed outline, this far apart, from its first corner round to it again.
std::vector<Vec2> Resampled(const std::vector<Vec2>& outline, float spacing) {
    std::vector<Vec2> points{outline.front()};
    float carried = 0;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 from = outline[index];
        const Vec2 to = outline[(index + 1) % outline.size()];
        const float length = glm::distance(from, to);
        // The distance covered since the last point is carried round corners, so that the spacing
        // is measured along the outline. With a spacing of 0.11, an edge of 0.3 gets points at
        // 0.11 and 0.22 and carries 0.08, so the next edge gets its first at 0.03.
        for (float along = spacing - carried; along < length; along += spacing)
            points.push_back(Lerp(from, to, along / length));
        carried = std::fmod(carried + length, spacing);
    }
    // A last point closer to the start than half a spacing is dropped, or the closing step would
    // be very short. The start is then added again, so the first and last points coincide.
    if (glm::distance(points.back(), outline.front()) < spacing / 2)
        points.pop_back();
    points.push_back(outline.front());
    return points;
}

/// A slice of the whole cookie along +x, around the middle of its area.
struct Wedge {
    MeshPtr mesh;
    float centre = 0;
};

const Wedge& CookieWedge() {
    static const Wedge wedge = [] {
        constexpr int ArcSteps = 6;
        const float half = 180.0f / PieceCount;
        std::vector<Vec2> outline{{0, 0}};
        for (int step = 0; step <= ArcSteps; ++step) {
            const float degrees = -half + 2 * half * static_cast<float>(step) / ArcSteps;
            outline.push_back(TeaTable::CookieRadius *
                              Vec2{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))});
        }
        // The centroid of a sector lies 2r sin(a) / 3a from its tip, a being half its angle. With
        // 8 pieces a is 22.5 degrees, which gives about 0.65 of the radius.
        const float centre = 2 * TeaTable::CookieRadius * std::sin(glm::radians(half)) / (3 * glm::radians(half));
        // Moves the origin from the tip to the centroid. CookiePiece::Break takes its direction
        // from the positions of the piece and its parent; with the origin at the tip, the pieces
        // would sit on the parent's middle and have no direction to go.
        for (Vec2& point : outline)
            point.x -= centre;
        Shape slice = Slab(outline, DoughThickness, 0.007f).PaintUpwards(Dough.Darker(0.12f), Dough);
        // The holes pricked in a biscuit before it is baked.
        for (const Vec2& hole : {Vec2{0.87f, 0.1f}, Vec2{0.87f, -0.1f}, Vec2{0.79f, 0}})
            slice.Add(Disc(0.022f, 8), Baked.Lighter(0.2f),
                      {.at = {hole.x * TeaTable::CookieRadius - centre, DoughThickness / 2 + 0.002f,
                              hole.y * TeaTable::CookieRadius}});
        return Wedge{slice.Build(), centre};
    }();
    return wedge;
}

void AddPieces(SceneObject& cookie) {
    SceneObject& pieces = cookie.AddChild("Pieces");
    const Wedge& wedge = CookieWedge();
    ParticleSettings crumbs = Effects::Dust();
    crumbs.colors = {Dough, Stamp, Baked};
    crumbs.gravity = 6;
    crumbs.burst = 14;
    for (int index = 0; index < PieceCount; ++index) {
        const Vec3 turn{0, 360.0f * static_cast<float>(index) / PieceCount, 0};
        // The wedge points along +x, so turning its offset by the same angle as the piece puts
        // each in its own slice; index 2, say, goes a quarter of the way round. Half the thickness
        // up sets the dough's underside at zero.
        const Vec3 at = Euler(turn) * Vec3{wedge.centre, DoughThickness / 2, 0};
        SceneObject& piece = AddMesh(pieces, "Piece", wedge.mesh, {.at = at, .turn = turn}).Object();
        ParticleSystem& burst = AddEffect(piece, crumbs, {.at = {0, DoughThickness, 0}, .scale = Vec3{0.4f}});
        piece.Add<Scripts::CookiePiece>(Scripts::CookiePieceValues{at, 0.12f, burst});
    }
}

void AddOutline(SceneObject& cookie, const std::vector<Vec2>& outline) {
    static const MeshPtr crumbMesh = Sphere(0.022f, 6).Paint(Stamp.Darker(0.12f)).Build();
    SceneObject& path = cookie.AddChild("Outline");
    // Crumbs have a parent of their own, because the children of Outline must be the waypoints
    // alone, in the order of tracing.
    SceneObject& crumbs = cookie.AddChild("Crumbs");
    std::vector<Ref<Scripts::NeedleWaypoint>> waypoints;
    std::vector<Scripts::NeedleWaypointValues> values;
    const std::vector<Vec2> points = Resampled(outline, WaypointSpacing);
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vec3 at{points[index].x, StampTop, points[index].y};
        // Points away from the cookie's middle, so an outline must not pass through the middle
        // itself, where there is no such direction. The crumb slides 0.09 this way and 0.02 up.
        const Vec3 out = Normalized(Vec3{at.x, 0, at.z});
        SceneObject& crumb =
            AddMesh(crumbs, fmt::format("Crumb {}", index), crumbMesh, {.at = at, .scale = {1.3f, 0.7f, 1}}).Object();
        crumb.Get<MeshRenderer>()->castsShadow = false;
        waypoints.push_back(
            path.AddChild(fmt::format("Waypoint {}", index), {.at = at}).Add<Scripts::NeedleWaypoint>());
        values.push_back({._parent = path, ._breakObject = crumb, ._newPos = at + out * 0.09f + Vec3{0, 0.02f, 0}});
    }
    // A second pass, since a waypoint's links need the next one to exist. The first has no
    // previous; the last, which lies on the same spot as the first, has no next and is the end.
    for (std::size_t index = 0; index < waypoints.size(); ++index) {
        values[index].PreviousWaypoint = index > 0 ? waypoints[index - 1] : nullptr;
        values[index].NextWaypoint = index + 1 < waypoints.size() ? waypoints[index + 1] : nullptr;
        values[index].IsEndWaypoint = index + 1 == waypoints.size();
        Wire(*waypoints[index], values[index]);
    }
}

TexturePtr GinghamTexture() {
    static const TexturePtr texture = PaintedTexture(64, 64, {.repeats = true}, [](Picture& picture) {
        const Rgba band = Palette::Sky.WithAlpha(0.45f);
        // Each band covers half the tile one way. Where they cross, the colour is laid twice and
        // covers 1 - 0.55 * 0.55 = 0.70 of the cream, which gives the check its three tones.
        picture.Fill(Palette::Cream)
            .Fill(Contour::Rectangle({0, 0}, {32, 64}), band)
            .Fill(Contour::Rectangle({0, 0}, {64, 32}), band);
    });
    return texture;
}

Shape Teacup(Rgba color) {
    return Shape{}
        .Add(Lathe({{0.5f, 0}, {0.62f, 0.03f}, {0.62f, 0.05f}, {0.18f, 0.06f}}, 18), Palette::Cream)
        .Add(Lathe({{0.16f, 0.05f},
                    {0.3f, 0.12f},
                    {0.4f, 0.4f},
                    {0.42f, 0.5f},
                    {0.36f, 0.5f},
                    {0.34f, 0.42f},
                    {0.24f, 0.16f},
                    {0, 0.14f}},
                   18),
             color)
        .Add(Torus(0.12f, 0.035f, 12, 6, 240), color, {.at = {0.42f, 0.3f, 0}, .turn = {90, 0, -30}})
        .Add(Cylinder(0.33f, 0.02f, 0.005f, 18), Rgba::Hex(0xB5652B), {.at = {0, 0.42f, 0}});
}

Shape Teapot() {
    const Rgba body = Palette::Coral;
    return Shape{}
        .Add(Lathe({{0.35f, 0}, {0.62f, 0.12f}, {0.72f, 0.45f}, {0.6f, 0.8f}, {0.28f, 0.92f}, {0, 0.93f}}, 20), body)
        .Add(Sphere(0.12f, 10), Palette::Sunflower, {.at = {0, 1.02f, 0}})
        .Add(Dome(0.3f, 16), Palette::Cream, {.at = {0, 0.88f, 0}, .scale = {1, 0.5f, 1}})
        .Add(Rod({0.55f, 0.3f, 0}, {1.05f, 0.75f, 0}, 0.08f), body)
        .Add(Torus(0.26f, 0.06f, 14, 6, 200), body, {.at = {-0.68f, 0.48f, 0}, .turn = {90, 0, 90}})
        .Add(Torus(0.72f, 0.04f, 28, 6), Palette::Cream, {.at = {0, 0.45f, 0}});
}

Shape Plate() {
    return Shape{}
        .Add(Lathe({{0, 0}, {0.9f, 0}, {1.25f, 0.05f}, {1.3f, 0.08f}, {1.22f, 0.08f}, {0.95f, 0.04f}, {0, 0.04f}}, 36),
             Colors::White)
        .Add(Torus(1.16f, 0.025f, 48, 6), Palette::Sky, {.at = {0, 0.075f, 0}});
}

void AddScenery(SceneObject& parent) {
    // The seed is fixed, so the table looks the same each time. Each draw uses up the stream, so
    // adding or moving one changes the random things placed after it.
    RandomStream random{23};
    Shape scenery;
    scenery.Add(Plate(), {.at = TeaTable::PlateSpot - Vec3{0, 0.07f, 0}});
    scenery.Add(Teapot(), {.at = {2.6f, 0, 4.4f}, .turn = {0, 200, 0}, .scale = Vec3{1.5f}});
    scenery.Add(Teacup(Palette::Violet), {.at = {-1.6f, 0, 4.6f}, .turn = {0, 40, 0}, .scale = Vec3{1.3f}});
    scenery.Add(Teacup(Palette::Mint), {.at = {4.6f, 0, 2.6f}, .turn = {0, -70, 0}, .scale = Vec3{1.2f}});
    scenery.Add(Teacup(Palette::Sky), {.at = {-2.5f, 0, -0.6f}, .turn = {0, 120, 0}, .scale = Vec3{1.1f}});
    // Tins of all sizes further out, as on a crowded table.
    const std::array colors{Palette::Violet, Palette::Coral, Palette::Mint, Palette::Navy, Palette::Sunflower};
    for (int index = 0; index < 14; ++index) {
        // The tins stand 25.7 degrees apart, and a jitter of 8 either way leaves at least 9.7
        // between neighbours, so their order round the table holds.
        const float angle = 360.0f * static_cast<float>(index) / 14 + random.Float(-8, 8);
        const float distance = random.Float(6, 9);
        const Vec3 at = Euler({0, angle, 0}) * Vec3{0, 0, distance} + Vec3{0, 0, 2};
        const Rgba color = colors[static_cast<std::size_t>(index) % colors.size()];
        const float radius = random.Float(0.9f, 1.5f);
        const float height = random.Float(1.2f, 2.8f);
        scenery.Add(TinShape(color, Palette::Cream, radius, height), {.at = at});
        scenery.Add(Cylinder(radius + 0.05f, 0.18f, 0.05f, 20), color.Darker(0.1f), {.at = at + Vec3{0, height, 0}});
    }
    for (int index = 0; index < 6; ++index)
        scenery.Add(
            RoundedBox(Vec3{0.28f}, 0.05f), Colors::White,
            {.at = {random.Float(1.2f, 2), 0.14f, random.Float(2.6f, 3.4f)}, .turn = {0, random.Float(0, 90), 0}});
    AddMesh(parent, "Scenery", scenery);
}

} // namespace

Sky TeaTableSky() {
    Sky sky = Props::DaySky();
    sky.zenith = Rgba::Hex(0xFFD9B8);
    sky.horizon = Rgba::Hex(0xFFF0DC);
    sky.nadir = sky.horizon;
    sky.fogStart = 9;
    // The fog is complete well inside the cloth's edge, 60 from its middle, and the sky below the
    // horizon has the horizon's colour, so the table shows no end.
    sky.fogEnd = 26;
    sky.shadowDistance = 12;
    return sky;
}

void AddTeaTable(SceneObject& parent) {
    AddMesh(parent, "Cloth", Ground({120, 120}, {100, 100}), {}, {.texture = GinghamTexture()}).castsShadow = false;
    AddScenery(parent);
}

std::vector<CookieShape> CookieShapes() {
    // The corners lie at 90, 210 and 330 degrees. Moving them down by 0.1 takes the triangle's
    // extent from 0.62 and -0.31 to 0.52 and -0.41, nearer to even about the middle.
    std::vector<Vec2> triangle;
    for (int corner = 0; corner < 3; ++corner)
        triangle.push_back(
            0.62f * Vec2{std::cos(glm::radians(90 + 120.0f * corner)), std::sin(glm::radians(90 + 120.0f * corner))} +
            Vec2{0, -0.1f});
    return {
        {"Circle", CircleOutline(0.5f, 40)},
        {"Star", Flipped(Rounded(StarOutline(0.62f, 0.31f), 0.04f, 2))},
        {"Triangle", Flipped(Rounded(triangle, 0.1f, 3))},
        {"Heart", Flipped(HeartOutline(0.56f))},
    };
}

Scripts::Behaviours::CookieData& AddCookieShape(SceneObject& face, const CookieShape& shape) {
    SceneObject& cookie = face.AddChild(shape.name).SetActive(false);
    AddPieces(cookie);
    MeshRenderer& stamp =
        AddMesh(cookie, "Stamp",
                Shape{}.Add(Slab(shape.outline, StampThickness, 0.012f), Stamp, {.scale = Vec3{ShapeModelScale}}),
                {.at = {0, DoughThickness + StampThickness / 2 - 0.01f, 0}},
                {.gloss = 0.15f, .outlineColor = Baked, .outlineWidth = 3});
    AddOutline(cookie, shape.outline);
    // The icing lies at 0.12 + 0.035 + 0.012 = 0.167, above the needle's path at 0.145, so it
    // covers the path until it is cleared. Alpha blending is what lets it fade.
    MeshRenderer& back =
        AddMesh(cookie, "Back",
                Shape{}
                    .Add(Cylinder(TeaTable::CookieRadius - 0.04f, 0.03f, 0.012f, 36), Icing)
                    .Add(Ring(0.2f, 0.24f), Icing.Darker(0.08f), {.at = {0, 0.016f, 0}})
                    .Add(Ring(0.42f, 0.46f), Icing.Darker(0.08f), {.at = {0, 0.016f, 0}}),
                {.at = {0, DoughThickness + StampThickness + 0.012f, 0}}, {.blend = Blend::Alpha, .gloss = 0.3f});
    back.castsShadow = false;
    // AddOutline has to run before this, as it makes the waypoint, which is found by name and lies
    // inside Outline, not directly under the cookie.
    return cookie.Add<Scripts::Behaviours::CookieData>(Scripts::Behaviours::CookieDataValues{
        stamp.Object(), back, cookie.FindChild("Waypoint 0")->Get<Scripts::NeedleWaypoint>()});
}

MeshPtr MittMesh() {
    static const MeshPtr mitt =
        Shape{}
            .Add(Capsule(0.17f, 0.5f, 12), Palette::Wood, {.scale = {1, 1, 0.6f}})
            .Add(Capsule(0.06f, 0.22f, 8), Palette::Wood, {.at = {-0.17f, -0.02f, 0}, .turn = {0, 0, 35}})
            .Add(Cylinder(0.2f, 0.24f, 0.06f, 14), Palette::Sunflower, {.at = {0, -0.36f, 0}})
            .Build();
    return mitt;
}

Shape GoldenCookieShape() {
    constexpr Rgba Gold = Rgba::Hex(0xFFC531);
    return Shape{}
        .Add(Cylinder(0.62f, 0.1f, 0.035f, 32), Gold, {.turn = {-90, 0, 0}})
        .Add(Slab(Flipped(Rounded(StarOutline(0.4f, 0.2f), 0.03f, 2)), 0.04f, 0.012f), Gold.Lighter(0.35f),
             {.at = {0, 0, -0.06f}, .turn = {90, 0, 0}});
}

Shape TinShape(Rgba color, Rgba band, float radius, float height) {
    // The profile below runs up the outer wall, over the rim at height + 0.02 and down the inner
    // wall to a floor at 0.06, leaving the tin open. So the radius and the height must both be
    // more than 0.06.
    const float inner = radius - 0.06f;
    return Shape{}
        .Add(Lathe({{0, 0},
                    {radius - 0.04f, 0},
                    {radius, 0.04f},
                    {radius, height},
                    {radius - 0.03f, height + 0.02f},
                    {inner, height},
                    {inner, 0.06f},
                    {0, 0.06f}},
                   28),
             color)
        .Add(Cylinder(radius + 0.012f, height * 0.22f, 0.01f, 28), band, {.at = {0, height * 0.5f, 0}});
}

} // namespace Game::Minigames::CookieGame
