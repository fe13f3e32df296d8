/*
 * Makes the playroom's props by merging simple coloured solids, and paints the textures, sky and
 * labels that go with them. The functions that return a Shape make new geometry on each call,
 * which the caller can place, merge or build. Coin and FloorBoards instead keep a single finished
 * result in a static. Stack piles up Block, Drum and Roof one unit apart, so those have to keep
 * standing on y = 0, and Block and Drum have to stay one unit tall.
 */
#include "art/props.hpp"

#include "art/shapes.hpp"
#include "engine/render/picture.hpp"

namespace Art::Props {

using namespace Shapes;

const MeshPtr& Coin() {
    static const MeshPtr coin = [] {
        const Shape disc = Cylinder(0.5f, 0.16f, 0.04f, 12).Paint(Palette::Sunflower);
        Shape stamped = disc;
        // Turning by 180 degrees about x puts the same star on the underside. The disc's faces lie
        // at 0.08 and the star at 0.086, just proud of them, so the two surfaces don't flicker
        // through each other.
        for (const float side : {0.0f, 180.0f})
            stamped.Add(Shape{}.Add(Flat(StarOutline(0.34f, 0.16f)), {.at = {0, 0.086f, 0}}), Rgba::Hex(0xE8941A),
                        {.turn = {side, 0, 0}});
        return stamped.Build();
    }();
    return coin;
}

// Takes an index of 0 or more and starts again after six, so 8 gives the same paint as 2. A
// negative index would wrap to a huge number in the cast and break the cycle.
Rgba BlockColor(int index) {
    static constexpr std::array Paints{Palette::Coral,  Palette::Sky,  Palette::Wood,
                                       Palette::Violet, Palette::Mint, Rgba::Hex(0xF9A8CB)};
    return Paints[static_cast<std::size_t>(index) % Paints.size()];
}

Shape Block(Rgba color, int emblem) {
    // Two of these stars are really plain shapes. Two points with 0.226 between them make a
    // four-cornered diamond, and three points with an inner radius of exactly half the outer one
    // make a triangle, as the inner corners then fall on its straight edges.
    const std::array outlines{StarOutline(0.33f, 0.15f), CircleOutline(0.26f, 12), StarOutline(0.32f, 0.226f, 2),
                              StarOutline(0.33f, 0.165f, 3)};
    // Sits 0.006 in front of the cube's face at 0.5, so that it is not lost in it. The loop below
    // turns it onto the four sides; top and bottom stay plain.
    const Shape stamp = Shape{}.Add(Flat(outlines[static_cast<std::size_t>(emblem) % outlines.size()]), Palette::Cream,
                                    {.at = {0, 0.5f, 0.506f}, .turn = {-90, 180, 0}});
    Shape block = Shape{}.Add(RoundedBox(Vec3{1}, 0.07f), color, {.at = {0, 0.5f, 0}});
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f})
        block.Add(stamp, {.turn = {0, turn, 0}});
    return block;
}

Shape Arch(Rgba color) {
    std::vector<Vec2> outline{{1, 0}, {1, 1}, {-1, 1}, {-1, 0}};
    constexpr int Steps = 6;
    for (int step = 0; step <= Steps; ++step) {
        const float angle = Pi * static_cast<float>(step) / Steps;
        // Carries on from the left foot at (-1, 0): the opening starts at x = -0.55, peaks at 0.6
        // in step 3 and ends at 0.55, from where the outline closes to (1, 0). Going the other way
        // round would make it cross itself.
        outline.emplace_back(-0.55f * std::cos(angle), 0.6f * std::sin(angle));
    }
    return Shape{}.Add(Slab(outline, 1, 0.06f), color, {.turn = {-90, 0, 0}});
}

Shape Roof(Rgba color) {
    return Shape{}.Add(Slab({{-0.6f, 0}, {0.6f, 0}, {0.04f, 0.75f}, {-0.04f, 0.75f}}, 1, 0.035f), color,
                       {.turn = {-90, 0, 0}});
}

Shape Drum(Rgba color) {
    return Shape{}.Add(Cylinder(0.48f, 1, 0.07f, 10), color, {.at = {0, 0.5f, 0}});
}

// The trunk's open top at 1.2 is hidden inside the lower ball of leaves, which starts at 1.7 -
// 0.85 = 0.85.
Shape Tree(Rgba leaves) {
    return Shape{}
        .Add(Lathe({{0.4f, 0}, {0.38f, 0.1f}, {0.16f, 0.18f}, {0.14f, 1.2f}}, 8), Palette::Wood.Darker(0.15f))
        .Add(Sphere(0.85f, 10), leaves, {.at = {0, 1.7f, 0}})
        .Add(Sphere(0.58f, 9), leaves.Lighter(0.15f), {.at = {0, 2.5f, 0}});
}

Shape RingTower() {
    Shape tower;
    for (int ring = 0; ring < 5; ++ring) {
        const auto level = static_cast<float>(ring);
        // Multiples of five walk backwards through the six paints (0, 5, 4, 3, 2), so no two rings
        // match. Rings 0.26 thick and 0.23 apart overlap a little and leave no gaps.
        tower.Add(Torus(0.42f - 0.065f * level, 0.26f, 14, 6), BlockColor(ring * 5),
                  {.at = {0, 0.13f + 0.23f * level, 0}});
    }
    return tower.Add(Sphere(0.18f, 10), Palette::Cream, {.at = {0, 1.28f, 0}});
}

Shape Ball(Rgba color) {
    constexpr int Panels = 6;
    std::vector<Vec2> profile;
    // Half a circle from the bottom pole to the top one in steps of 18 degrees; step 5 is the
    // equator.
    for (int step = 0; step <= 10; ++step)
        profile.emplace_back(AngleAxis(18.0f * static_cast<float>(step), Axis::Forward) * Vec3{0, -0.5f, 0});
    Shape ball;
    // Each panel is a 60 degree wedge with its own colour, turned to follow the one before.
    for (int panel = 0; panel < Panels; ++panel)
        ball.Add(Lathe(profile, 3, 360.0f / Panels), panel % 2 ? Palette::Cream : color,
                 {.turn = {0, 360.0f / Panels * static_cast<float>(panel), 0}});
    return Shape{}.Add(ball, {.at = {0, 0.5f, 0}, .turn = {30, 0, 25}});
}

Shape Cloud() {
    Shape cloud;
    // The third number is the puff's radius, not a depth; all puffs are centred on z = 0.
    for (const Vec3& puff :
         {Vec3{-1, -0.1f, 0.5f}, Vec3{-0.3f, 0.2f, 0.75f}, Vec3{0.5f, 0.05f, 0.62f}, Vec3{1.1f, -0.14f, 0.44f}})
        cloud.Add(Sphere(puff.z, 10), {.at = {puff.x, puff.y, 0}, .scale = {1, 0.85f, 0.8f}});
    return cloud;
}

Shape Stack(RandomStream& random, int height) {
    Shape stack;
    int paint = random.Int(0, 6);
    for (int level = 0; level < height; ++level) {
        // Adding to the last paint, rather than picking afresh, gives neighbouring levels
        // different colours unless the step is a multiple of six.
        const Rgba color = BlockColor(paint += random.Int(1, 6));
        const Placement place{.at = {random.Float(-0.04f, 0.04f), level, 0}, .turn = {0, random.Float(-7, 7), 0}};
        const int kind = random.Int(0, 6);
        // A roof can only end a stack of at least two levels, since nothing could stand on its
        // ridge. The random calls happen in a fixed order, and the emblem's only for a block, so
        // reordering them changes the stacks a given stream yields.
        const bool isRoof = level > 0 && level == height - 1 && kind < 3;
        stack.Add(isRoof ? Roof(color) : kind == 5 ? Drum(color) : Block(color, random.Int(0, 4)), place);
    }
    return stack;
}

Shape Bunting(Vec3 from, Vec3 to, float sag, float pennantSize) {
    // As many pennants as fit at 1.15 times their size, but at least two, so that the string has a
    // middle point to sag. A distance of 5 with pennants of 0.4 gives 5 / 0.46, cut down to 10.
    const int count = std::max(static_cast<int>(glm::distance(from, to) / (pennantSize * 1.15f)), 2);
    std::vector<Vec3> string;
    for (int index = 0; index <= count; ++index) {
        const float share = static_cast<float>(index) / static_cast<float>(count);
        // A parabola that is zero at both ends and exactly `sag` deep halfway: 4 * 0.5 * 0.5 = 1.
        string.push_back(Lerp(from, to, share) - Axis::Up * (4 * sag * share * (1 - share)));
    }
    Shape bunting = Tube(string, pennantSize * 0.04f, 4).Paint(Palette::Cream);
    for (std::size_t index = 0; index + 1 < string.size(); ++index) {
        const Vec3 left = Lerp(string[index], string[index + 1], 0.08f);
        const Vec3 right = Lerp(string[index], string[index + 1], 0.92f);
        // Each pennant is added twice with opposite normals, so both sides are lit properly. The
        // cross product is zero for a piece of string that runs straight up, so `from` and `to`
        // must lie apart sideways.
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 normal = Normalized(glm::cross(right - left, Axis::Up)) * side;
            std::uint32_t last = 0;
            for (const Vec3& corner : {left, right, (left + right) / 2.0f - Axis::Up * pennantSize})
                last = bunting.AddVertex(
                    {.position = corner, .normal = normal, .color = BlockColor(static_cast<int>(index))});
            bunting.AddTriangle(last - 2, last - 1, last);
        }
    }
    return bunting;
}

TexturePtr FloorBoards() {
    static const TexturePtr boards = PaintedTexture(256, 256, {.repeats = true}, [](Picture& picture) {
        constexpr Rgba Pine = Palette::Wood.Lighter(0.12f);
        picture.Fill(Pine.Darker(0.14f));
        for (const auto& [x, end, tone] :
             {std::tuple{0, 40, 0.0f}, {64, 170, 0.12f}, {128, 100, 0.05f}, {192, 220, 0.17f}}) {
            // Draws each board twice, 256 apart, so that it runs on across the texture's upper and
            // lower edge. With an end at 40 the copies stop at 39.5 and start at 41, and the dark
            // base shows through as the joint.
            for (const int y : {end - 256, end})
                picture.Fill(Contour::Rectangle({x + 1, y + 1}, {62, 254.5f}, 2), Pine.Lighter(tone));
        }
    });
    return boards;
}

TexturePtr Stripes(Rgba first, Rgba second) {
    return PaintedTexture(4, 128, {.repeats = true}, [=](Picture& picture) {
        picture.Fill(first).Fill(Contour::Rectangle({0, 0}, {4, 64}), second);
    });
}

TexturePtr Checks(Rgba first, Rgba second) {
    return PaintedTexture(128, 128, {.repeats = true}, [=](Picture& picture) {
        picture.Fill(first).Fill(Contour::Rectangle({0, 0}, {64, 64}) + Contour::Rectangle({64, 64}, {64, 64}), second);
    });
}

TexturePtr Tiles(Rgba tile, Rgba grout) {
    return PaintedTexture(128, 128, {.repeats = true}, [=](Picture& picture) {
        picture.Fill(grout);
        for (const float x : {0.0f, 64.0f})
            for (const float y : {0.0f, 64.0f})
                picture.Fill(Contour::Rectangle({x + 4, y + 4}, {56, 56}, 6), tile);
    });
}

Sky DaySky() {
    return {.zenith = Palette::Sky, .horizon = Rgba::Hex(0xE3F3FF), .nadir = Rgba::Hex(0xE3F3FF)};
}

} // namespace Art::Props

namespace Art {

// The label gets a child object of its own, so `placement` is relative to the parent.
TextRenderer& AddWorldText(SceneObject& parent, std::string text, float size, const Placement& placement, Rgba color) {
    auto& label =
        parent.AddChild("Text", placement).Add<TextRenderer>(std::move(text), TextFormat{Font::Heading, size}, color);
    label.SetOutline(Palette::Ink, 0.11f);
    return label;
}

} // namespace Art
