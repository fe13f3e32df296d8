/*
 * Covers outlines with triangles by cutting off corners, either as one flat face or as the two
 * faces of a bevelled slab. Each outline is first put in anticlockwise order, with z as the second
 * axis, because the corner tests and the outward directions depend on it. The slab builds its rim
 * first, then closes it with a cap at each end of the inset outline.
 */
#include "art/shapes.hpp"

#include <numeric>

// The shapes that are cut to an outline.
namespace Art::Shapes {
namespace {

/// Positive when the way from `a` over `b` to `c` turns left.
float Turning(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The sum is twice the signed area of the outline, so its sign gives the direction: a unit square
// taken anticlockwise yields 2.
void MakeAnticlockwise(std::vector<Vec2>& outline) {
    float area = 0;
    for (std::size_t index = 0; index < outline.size(); ++index)
        area += Turning({}, outline[index], outline[(index + 1) % outline.size()]);
    if (area < 0)
        std::ranges::reverse(outline);
}

/// Covers an anticlockwise outline with triangles, by cutting off one empty corner after another.
void Cap(Shape& shape, const std::vector<Vec2>& outline, float height, Vec3 normal) {
    // Indices in `left` count from the outline's first point; `first` shifts them past vertices
    // that the shape already holds.
    const auto first = static_cast<std::uint32_t>(shape.vertices.size());
    for (const Vec2& point : outline)
        shape.AddVertex({.position = {point.x, height, point.y}, .normal = normal, .uv = point});

    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0U);
    // Each pass cuts a corner or counts a refusal, so the loop ends: with 4 points left, the fifth
    // refusal in a row is cut anyway. Fewer than 3 points give no triangle.
    for (std::size_t at = 0, refusals = 0; left.size() >= 3; at %= left.size()) {
        const std::uint32_t a = left[(at + left.size() - 1) % left.size()];
        const std::uint32_t b = left[at];
        const std::uint32_t c = left[(at + 1) % left.size()];
        const auto isInside = [&](std::uint32_t other) {
            return other != a && other != b && other != c && Turning(outline[a], outline[b], outline[other]) >= 0 &&
                   Turning(outline[b], outline[c], outline[other]) >= 0 &&
                   Turning(outline[c], outline[a], outline[other]) >= 0;
        };
        const bool isEmptyCorner =
            Turning(outline[a], outline[b], outline[c]) > 0 && std::ranges::none_of(left, isInside);
        // When no corner is clean, as with points in a line, any must do.
        if (isEmptyCorner || ++refusals > left.size()) {
            shape.AddTriangle(first + a, first + b, first + c);
            // `at` stays, since the next point moves into its place; the modulo wraps it if the
            // last one was cut.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            refusals = 0;
        } else {
            ++at;
        }
    }
}

} // namespace

Shape Flat(std::vector<Vec2> outline) {
    MakeAnticlockwise(outline);
    Shape shape;
    Cap(shape, outline, 0, Axis::Up);
    return shape;
}

Shape Slab(std::vector<Vec2> outline, float thickness, float bevel) {
    constexpr float SharpBelowCosine = 0.7f;
    constexpr std::uint32_t Rows = 4;
    MakeAnticlockwise(outline);
    const float top = thickness / 2;
    // Beyond half the thickness the two side rows would pass each other.
    bevel = std::min(bevel, top);

    Shape shape;
    std::vector<Vec2> inset;
    const auto outwards = [](Vec2 from, Vec2 to) { return Normalized(Vec2{to.y - from.y, from.x - to.x}); };
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 at = outline[index];
        const Vec2 before = outwards(outline[(index + outline.size() - 1) % outline.size()], at);
        const Vec2 after = outwards(at, outline[(index + 1) % outline.size()]);
        const Vec2 mitre = Normalized(before + after);
        // Dividing by the cosine of half the turn moves both edges in by `bevel`: at a square
        // corner, 0.1 becomes 0.141 along the mitre. The floor of 0.5 limits the shift to twice
        // the bevel at sharp points.
        const Vec2 inner = inset.emplace_back(at - mitre * bevel / std::max(glm::dot(mitre, after), 0.5f));
        const auto addColumn = [&](Vec2 side) {
            const Vec3 normal{side.x, 0, side.y};
            shape.AddVertex({.position = {inner.x, -top, inner.y}, .normal = -Axis::Up, .uv = inner});
            shape.AddVertex({.position = {at.x, bevel - top, at.y}, .normal = normal, .uv = at});
            shape.AddVertex({.position = {at.x, top - bevel, at.y}, .normal = normal, .uv = at});
            shape.AddVertex({.position = {inner.x, top, inner.y}, .normal = Axis::Up, .uv = inner});
        };
        // A turn of more than about 45 degrees gets two columns in the same place, one for each
        // side's normal, which keeps the edge hard.
        if (glm::dot(before, after) < SharpBelowCosine) {
            addColumn(before);
            addColumn(after);
        } else {
            addColumn(mitre);
        }
    }
    // Taken before the caps add vertices, so that the modulo below joins the last column to the
    // first.
    const auto count = static_cast<std::uint32_t>(shape.vertices.size());
    for (std::uint32_t at = 0; at < count; ++at) {
        if (const std::uint32_t next = (at + Rows) % count; at % Rows != Rows - 1)
            shape.AddQuad(at, at + 1, next + 1, next);
    }
    Cap(shape, inset, top, Axis::Up);
    Cap(shape, inset, -top, -Axis::Up);
    return shape;
}

} // namespace Art::Shapes
