/*
 * Turns each kind of biscuit into a reusable template. A kind first becomes a stamp, which pairs
 * the raised shape with the points of its outline. The shape is fused into a round slab of dough
 * as one mesh, while the points become child objects in the scene for `LineCreator` to read. The
 * meshes are built once when the records are made, and the builders kept in the records share them
 * each time a tin takes a biscuit.
 */
#include "minigames/MatchGame/biscuit_template.hpp"

#include "art/shapes.hpp"
#include "minigames/MatchGame/line_creator.hpp"

namespace Game::Minigames::MatchGame {
namespace {

using namespace Shapes;
using Scripts::Behaviours::CookieData;
using Scripts::Behaviours::CookieType;
using Scripts::Behaviours::LineCreator;
using Scripts::Behaviours::LineCreatorValues;

constexpr float Radius = 0.42f;
constexpr float Thickness = 0.08f;
constexpr float StampRadius = 0.29f;
constexpr float LineWidth = 0.035f;
constexpr Rgba Golden = Rgba::Hex(0xF2B544);
constexpr Rgba Toasted = Rgba::Hex(0x9C5A22);

// Angles run from +x towards +y, and `radii` scales each axis, so unequal radii give an ellipse.
// With 90 degrees, radii {0.3, 0.25} and center {0, -0.02} the point is {0, 0.23}.
Vec2 OnArc(float degrees, Vec2 radii, Vec2 center = {}) {
    const float radians = glm::radians(degrees);
    return center + Vec2{std::cos(radians), std::sin(radians)} * radii;
}

/// Round, with a fluted rim.
std::vector<Vec2> FlutedRim() {
    // Four samples fall on each of the 16 flutes, with radii 0.39, 0.405, 0.42 and 0.405. Raise
    // both counts together, or the wave is sampled too thinly to show.
    constexpr int Points = 64;
    constexpr float Flutes = 16;
    std::vector<Vec2> rim;
    for (int index = 0; index < Points; ++index) {
        const float degrees = 360.0f * static_cast<float>(index) / Points;
        const float wave = 0.5f + 0.5f * std::cos(glm::radians(degrees * Flutes));
        rim.push_back(OnArc(degrees, Vec2{Radius - 0.03f * wave}));
    }
    return rim;
}

std::vector<Vec2> Star() {
    return StarOutline(StampRadius + 0.02f, 0.14f);
}

std::vector<Vec2> Circle() {
    return CircleOutline(StampRadius - 0.04f, 28);
}

std::vector<Vec2> Square() {
    constexpr float Half = 0.22f;
    return Rounded({{-Half, -Half}, {Half, -Half}, {Half, Half}, {-Half, Half}}, 0.05f);
}

// The triangle and the umbrella are laid upside down: the tin turns them half round when it takes them.

std::vector<Vec2> Triangle() {
    std::vector<Vec2> corners;
    // The corner at 270 degrees points down to {0, -0.28}, and the other two share the height 0.2.
    // The shift of 0.04 brings the shape nearer the middle of the biscuit.
    for (const float degrees : {270.0f, 30.0f, 150.0f})
        corners.push_back(OnArc(degrees, Vec2{StampRadius + 0.03f}, {0, 0.04f}));
    return Rounded(corners, 0.04f);
}

/// The canopy, as it stands upright: the dome over three scallops.
std::vector<Vec2> UprightCanopy() {
    constexpr Vec2 Dome{0.3f, 0.25f};
    constexpr float Base = -0.02f;
    std::vector<Vec2> canopy;
    // Thirteen points run over the dome from the right end, {0.3, -0.02}, to the left end, {-0.3,
    // -0.02}.
    for (int step = 0; step <= 12; ++step)
        canopy.push_back(OnArc(15.0f * static_cast<float>(step), Dome, {0, Base}));
    for (int scallop = 0; scallop < 3; ++scallop) {
        const Vec2 center{-0.2f + 0.2f * static_cast<float>(scallop), Base};
        // Each scallop starts at step 1, because its point at 180 degrees is where the dome or the
        // scallop before it ended.
        for (int step = 1; step <= 6; ++step)
            canopy.push_back(OnArc(180 - 30.0f * static_cast<float>(step), {0.1f, 0.06f}, center));
    }
    // The last scallop ends on the dome's first point, which would otherwise stand in the ring
    // twice.
    canopy.pop_back();
    return canopy;
}

/// The handle, upright: down from the canopy, and hooked to the left.
std::vector<Vec2> UprightHandle() {
    std::vector<Vec2> handle{{0, -0.02f}, {0, -0.2f}};
    // Step 0 would repeat {0, -0.2}, the foot of the straight part. The hook ends at {-0.12,
    // -0.2}.
    for (int step = 1; step <= 6; ++step)
        handle.push_back(OnArc(-30.0f * static_cast<float>(step), {0.06f, 0.06f}, {-0.06f, -0.2f}));
    return handle;
}

// Negating both coordinates is a half turn, not a mirror image, so the hook keeps its side once
// the tin has turned the biscuit back.
std::vector<Vec2> Turned(std::vector<Vec2> points) {
    for (Vec2& point : points)
        point = -point;
    return points;
}

struct Stamp {
    Shape relief;
    /// Through the edge of the stamp, in order.
    std::vector<Vec2> outline;
};

Stamp FlatStamp(const std::vector<Vec2>& outline) {
    // The line is drawn from point to point, so the first point is repeated to close it. The
    // relief takes the ring without the repeat. `outline` must not be empty, since `front()` is
    // read.
    std::vector<Vec2> closed = outline;
    closed.push_back(outline.front());
    return {Flat(outline), closed};
}

Stamp Umbrella() {
    const std::vector<Vec2> canopy = Turned(UprightCanopy());
    const std::vector<Vec2> handle = Turned(UprightHandle());
    Stamp stamp{Flat(canopy), {}};
    // Eight handle points give seven rods. Writing the test as `index + 1` keeps the unsigned
    // count from wrapping round if there were no points.
    for (std::size_t index = 0; index + 1 < handle.size(); ++index) {
        const Vec2 from = handle[index];
        const Vec2 to = handle[index + 1];
        stamp.relief.Add(Rod({from.x, 0, from.y}, {to.x, 0, to.y}, 0.025f, 6));
    }
    // From the hook up the handle, and once round the canopy.
    stamp.outline.assign(handle.rbegin(), handle.rend());
    // The nearest canopy point to the origin is the top of the middle scallop, {0, -0.04} after
    // the turn, which is where the handle meets the canopy. Going round from there and back to it
    // closes the loop without a jump across the shape.
    const auto start = std::ranges::min_element(canopy, {}, [](Vec2 point) { return glm::length(point); });
    stamp.outline.insert(stamp.outline.end(), start, canopy.end());
    stamp.outline.insert(stamp.outline.end(), canopy.begin(), start + 1);
    return stamp;
}

Stamp StampOf(CookieType type) {
    switch (type) {
    case CookieType::STAR:
        return FlatStamp(Star());
    case CookieType::CIRCLE:
        return FlatStamp(Circle());
    case CookieType::SQUARE:
        return FlatStamp(Square());
    case CookieType::TRIANGLE:
        return FlatStamp(Triangle());
    case CookieType::UMBRELLA:
        return Umbrella();
    }
    return {};
}

MeshPtr BiscuitMesh(const Shape& relief) {
    Shape biscuit = Slab(FlutedRim(), Thickness, 0.025f).Paint(Golden);
    // The flat relief is lifted just off the top face so that the two do not share a plane. The
    // dots lie at 0.003 and the drawn line at 0.012, so the line stays uppermost.
    biscuit.Add(relief, Toasted, {.at = {0, Thickness / 2 + 0.004f, 0}});
    for (int dot = 0; dot < 8; ++dot) {
        // The dots fall at 22.5, 67.5 degrees and so on, each behind a groove of the rim, where
        // the dough reaches out to 0.39.
        const Vec2 at = OnArc(22.5f + 45.0f * static_cast<float>(dot), Vec2{Radius - 0.075f});
        biscuit.Add(Disc(0.014f, 8), Toasted, {.at = {at.x, Thickness / 2 + 0.003f, at.y}});
    }
    return biscuit.Build();
}

void BuildBiscuit(SceneObject& root, const MeshPtr& dough, const std::vector<Vec2>& edge) {
    // The slab is centred on its own origin, so it sits at 0.37 - 0.04 = 0.33 to bring its top to
    // `BiscuitTop`.
    SceneObject& biscuit = root.AddChild("Biscuit", {.at = {0, BiscuitTop - Thickness / 2, 0}});
    AddMesh(biscuit, "Dough", dough);
    SceneObject& outline = biscuit.AddChild("Outline");
    // The points are added before the `LineCreator`, whose `OnCreate` already reads them to draw a
    // first line.
    for (const Vec2& point : edge)
        outline.AddChild("Point", {.at = {point.x, Thickness / 2 + 0.012f, point.y}});
    biscuit.Add<LineCreator>(LineCreatorValues{
        ._waypointParent = outline,
        ._material = {.color = Palette::Cream, .shading = Shading::Unlit},
        ._lineScale = LineWidth,
    });
}

} // namespace

std::vector<CookieData> BiscuitRecords() {
    std::vector<CookieData> records;
    for (const CookieType type :
         {CookieType::STAR, CookieType::CIRCLE, CookieType::SQUARE, CookieType::TRIANGLE, CookieType::UMBRELLA}) {
        Stamp stamp = StampOf(type);
        // The closure owns the mesh pointer and the points, so it can be called for both tins of a
        // pair and again on later boards.
        records.push_back({type, [dough = BiscuitMesh(stamp.relief), edge = std::move(stamp.outline)](
                                     SceneObject& root) { BuildBiscuit(root, dough, edge); }});
    }
    return records;
}

} // namespace Game::Minigames::MatchGame
