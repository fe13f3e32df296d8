/*
 * Models the cookies as painted slabs. Whole stamps a round slab and rings it with dots; Broken
 * draws a zigzag with Crack, has Piece close it into one half and then, with the zigzag reversed,
 * into the other, and parts the two. Both work around the slab's middle and raise the result by
 * half its Thickness at the end, so that it rests on its origin.
 */
#include "minigames/ShootCookies/cookie_shapes.hpp"

namespace Game::Minigames::ShootCookies::CookieShapes {
namespace {

using namespace Shapes;

constexpr float Thickness = 0.045f;
constexpr float Bevel = 0.016f;
constexpr int Sides = 28;
constexpr Rgba Dough = Rgba::Hex(0xF0B455);
constexpr Rgba Baked = Rgba::Hex(0xB86A22);

Placement OnTop(float x = 0, float z = 0) {
    // The extra 0.002 lifts the flat stamp off the dough, since two faces at one height would
    // flicker.
    return {.at = {x, Thickness / 2 + 0.002f, z}};
}

std::vector<Vec2> HeartOutline(float size) {
    std::vector<Vec2> outline;
    constexpr int Steps = 24;
    for (int step = 0; step < Steps; ++step) {
        const float t = 2 * Pi * static_cast<float>(step) / Steps;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        // The curve runs from -16 to 16 in x and from -17 to about 12 in y, so adding 2 brings it
        // near the middle, and size / 17 keeps it just within `size`.
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        outline.emplace_back(Vec2{x, y + 2} * (size / 17));
    }
    return outline;
}

Shape Stamp(int kind) {
    switch (kind % WholeKinds) {
    case 0:
        return Flat(StarOutline(0.085f, 0.04f));
    case 1:
        return Flat(HeartOutline(0.08f));
    default:
        return Ring(0.05f, 0.08f, 24).Add(Disc(0.022f, 12));
    }
}

/// A zigzag from one edge to the other through the middle, at `degrees` from +x.
std::vector<Vec2> Crack(float degrees, int kind) {
    const Vec2 along{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
    const Vec2 across{-along.y, along.x};
    std::vector<Vec2> crack;
    constexpr int Teeth = 6;
    for (int tooth = 0; tooth <= Teeth; ++tooth) {
        const float share = static_cast<float>(tooth) / Teeth;
        // Both ends go without a jag, so they lie exactly on the rim, where Piece starts and ends
        // its arc.
        const float jag = tooth == 0 || tooth == Teeth ? 0 : (tooth % 2 ? 0.028f : -0.022f) * (kind ? 1.0f : -1.0f);
        crack.push_back(along * (Radius * (2 * share - 1)) + across * jag);
    }
    return crack;
}

/// The part of the cookie to the left of the crack, as seen walking along it.
std::vector<Vec2> Piece(const std::vector<Vec2>& crack) {
    std::vector<Vec2> outline = crack;
    const float from = std::atan2(crack.back().y, crack.back().x);
    constexpr int ArcSteps = Sides / 2;
    // Half the rim takes 14 steps, as fine as the whole cookie's 28 sides. Only steps 1 to 13 are
    // added, because the crack already holds both end points.
    for (int step = 1; step < ArcSteps; ++step) {
        const float angle = from + Pi * static_cast<float>(step) / ArcSteps;
        outline.emplace_back(Radius * std::cos(angle), Radius * std::sin(angle));
    }
    return outline;
}

} // namespace

Shape Whole(int kind) {
    Shape cookie = Slab(CircleOutline(Radius, Sides), Thickness, Bevel).Paint(Dough);
    cookie.Add(Stamp(kind), Baked, OnTop());
    for (int dot = 0; dot < 8; ++dot) {
        const float angle = 2 * Pi * static_cast<float>(dot) / 8;
        // 0.118 lies between the star's points at 0.085 and the start of the bevel at 0.15 - 0.016
        // = 0.134.
        cookie.Add(Disc(0.01f, 8), Baked, OnTop(0.118f * std::cos(angle), 0.118f * std::sin(angle)));
    }
    return Shape{}.Add(cookie, {.at = {0, Thickness / 2, 0}});
}

Shape Broken(int kind) {
    constexpr float Gap = 0.045f;
    const float degrees = kind % BrokenKinds ? 70.0f : 110.0f;
    std::vector<Vec2> crack = Crack(degrees, kind % BrokenKinds);
    const Vec2 across = Normalized(Vec2{-(crack.back() - crack.front()).y, (crack.back() - crack.front()).x});
    const std::vector<Vec2> left = Piece(crack);
    // Walked backwards, the crack has the other half on its left, so the same Piece cuts the right
    // one with matching teeth.
    std::ranges::reverse(crack);
    const std::vector<Vec2> right = Piece(crack);

    Shape cookie;
    cookie.Add(Slab(left, Thickness, Bevel), Dough, {.at = {across.x * Gap, 0, across.y * Gap}, .turn = {0, -9, 0}});
    cookie.Add(Slab(right, Thickness, Bevel), Dough,
               {.at = {-across.x * Gap, -0.004f, -across.y * Gap}, .turn = {4, 14, -6}});
    // Seeded by the kind, so a kind has the same crumbs each time it is built.
    RandomStream random{static_cast<std::uint64_t>(kind) + 11};
    for (int crumb = 0; crumb < 7; ++crumb) {
        const Vec2 at = Lerp(crack.front(), crack.back(), random.Float(0.1f, 0.9f)) * 1.1f;
        cookie.Add(RoundedBox(Vec3{random.Float(0.014f, 0.026f)}, 0.005f), Baked.Lighter(0.2f),
                   {.at = {at.x + random.Float(-0.02f, 0.02f), -0.01f, at.y + random.Float(-0.02f, 0.02f)},
                    .turn = {random.Float(0, 90), random.Float(0, 90), 0}});
    }
    return Shape{}.Add(cookie, {.at = {0, Thickness / 2, 0}});
}

} // namespace Game::Minigames::ShootCookies::CookieShapes
