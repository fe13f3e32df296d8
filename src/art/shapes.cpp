/*
 * Generates the solids, flat pieces and outlines that the other art is made of. Round solids start
 * as a profile of radius and height, get normals from WithNormals, are swept about the y axis by
 * Turn and joined into triangles by Weave. Cylinder, Torus and Ring skip the second step and
 * supply their own normals. RoundedBox, Tube and Ground lay out their own grids of vertices and
 * also finish with Weave, which works on the vertices added last, so a grid must be complete
 * before the call and nothing may be added in between.
 */
#include "art/shapes.hpp"

#include <tuple>

namespace Art::Shapes {
namespace {

Vec2 OnCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float Share(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

// Adds steps + 1 points, both ends included. `steps` must be at least 1, since Share divides by
// it.
void AppendArc(std::vector<Vec2>& profile, Vec2 center, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step)
        profile.push_back(center + OnCircle(Lerp(from, to, Share(step, steps))) * radius);
}

/// Joins the vertices added last, `rows` rows of `columns`, into a sheet.
void Weave(Shape& shape, std::size_t rows, std::size_t columns) {
    const auto width = static_cast<std::uint32_t>(columns);
    // Counts back from the end, so every row must have exactly `columns` vertices. Two rows of
    // two, as in Ground, give the single quad 0, 1, 3, 2.
    const auto first = static_cast<std::uint32_t>(shape.vertices.size() - rows * columns);
    for (std::uint32_t row = 0; row + 1 < rows; ++row) {
        for (std::uint32_t at = first + row * width; at + 1 < first + (row + 1) * width; ++at)
            shape.AddQuad(at, at + 1, at + width + 1, at + width);
    }
}

// A point on a profile: x is the distance from the axis and y the height, for the normal too.
struct ProfilePoint {
    Vec2 at;
    Vec2 normal;
};

// Works out smooth or creased normals for a profile. It has to run so that the outside lies to its
// right, which for a solid means from the bottom up; the other way round the normals would point
// inwards.
std::vector<ProfilePoint> WithNormals(const std::vector<Vec2>& profile) {
    // The cosine of about 63 degrees: bends sharper than that become creases.
    constexpr float SharpBelowCosine = 0.45f;
    constexpr float OnAxis = 1e-5f;
    const auto outwards = [](Vec2 from, Vec2 to) { return Normalized(Vec2{to.y - from.y, from.x - to.x}); };
    std::vector<ProfilePoint> points;
    for (std::size_t index = 0; index < profile.size(); ++index) {
        const Vec2 at = profile[index];
        // An end of the profile has only one neighbour. Its missing side stays zero, so the sum
        // below is just the other side's normal.
        const Vec2 before = index > 0 ? outwards(profile[index - 1], at) : Vec2{};
        const Vec2 after = index + 1 < profile.size() ? outwards(at, profile[index + 1]) : Vec2{};
        Vec2 smooth = Normalized(before + after);
        // Where a nearly level surface meets the axis, the normal is set straight up or down, so
        // that all sides agree there and the pole looks round. A steep tip keeps its slanted
        // normals.
        const bool isRoundPole = at.x < OnAxis && std::abs(smooth.y) > 0.8f;
        if (isRoundPole)
            smooth = {0, glm::sign(smooth.y)};
        // A crease becomes two points in the same place, each with the normal of its own side. The
        // tests for zero keep the ends out, whose dot product of 0 would otherwise count as sharp.
        if (before != Vec2{} && after != Vec2{} && glm::dot(before, after) < SharpBelowCosine)
            points.insert(points.end(), {{at, before}, {at, after}});
        else
            points.push_back({at, smooth});
    }
    return points;
}

// Sweeps the points about the y axis, starting at +z and heading for +x. It needs at least two
// points and one side, as both counts are divided by for the texture coordinates.
Shape Turn(const std::vector<ProfilePoint>& points, int sides, float degrees) {
    Shape shape;
    for (std::size_t row = 0; row < points.size(); ++row) {
        const auto [at, normal] = points[row];
        // One column more than there are sides: the last repeats the first in place on a full
        // turn, but with u = 1 instead of 0, so the texture doesn't run backwards across the seam.
        for (int side = 0; side <= sides; ++side) {
            const Vec2 around = OnCircle(degrees * Share(side, sides));
            shape.AddVertex(
                {.position = {at.x * around.y, at.y, at.x * around.x},
                 .normal = {normal.x * around.y, normal.y, normal.x * around.x},
                 .uv = {Share(side, sides), Share(static_cast<int>(row), static_cast<int>(points.size()) - 1)}});
        }
    }
    Weave(shape, points.size(), static_cast<std::size_t>(sides) + 1);
    return shape;
}

/// Eight corners joined by flat faces, bevels and corner triangles: 44 triangles.
Shape BevelledBox(Vec3 half, float radius) {
    Shape shape;
    for (int corner = 0; corner < 8; ++corner) {
        // The corner's bits 0, 1 and 2 choose the sides of x, y and z: corner 5 is (1, -1, 1). It
        // gets three vertices, one on each face that meets there.
        const Vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal;
            normal[axis] = sign[axis];
            const Vec2 uv = Vec2{sign[axis == 0 ? 2 : 0], sign[axis == 1 ? 2 : 1]} * 0.5f + 0.5f;
            shape.AddVertex({.position = sign * (half - radius) + normal * radius, .normal = normal, .uv = uv});
        }
    }
    const auto at = [](unsigned corner, unsigned axis) { return corner * 3 + axis; };
    for (unsigned corner = 0; corner < 8; ++corner) {
        shape.AddTriangle(at(corner, 0), at(corner, 1), at(corner, 2));
        for (unsigned axis = 0; axis < 3; ++axis) {
            const unsigned second = (axis + 1) % 3;
            const unsigned third = (axis + 2) % 3;
            const unsigned along = 1U << axis;
            const unsigned u = 1U << second;
            const unsigned v = 1U << third;
            // Corners without the bit are the lower ends of the edges along this axis, so each of
            // the 12 edges gets its bevel once.
            if (!(corner & along))
                shape.AddQuad(at(corner, second), at(corner, third), at(corner | along, third),
                              at(corner | along, second));
            // In the same way, each of the 6 faces starts from its one corner with both bits
            // clear. That makes 8 + 12 * 2 + 6 * 2 = 44 triangles.
            if (!(corner & (u | v)))
                shape.AddQuad(at(corner, axis), at(corner | u, axis), at(corner | u | v, axis), at(corner | v, axis));
        }
    }
    return shape;
}

} // namespace

Shape RoundedBox(Vec3 size, float radius, int steps) {
    const Vec3 half = size / 2.0f;
    // A radius above half a side would turn the inner box inside out.
    radius = std::min({radius, half.x, half.y, half.z});
    if (steps <= 0)
        return BevelledBox(half, radius);

    // Each face is a grid over a box, whose outer rows are pulled in onto the curves of the edges.
    std::vector<std::pair<float, float>> lines;
    // Lists where the grid lines go: the side of the inner box and how far the normal leans that
    // way. One step gives (-1, -1), (-1, 0), (1, 0) and (1, 1). The tangent spaces the normals
    // evenly in angle, up to 45 degrees, where the neighbouring face takes over.
    for (int step = -steps - 1; step <= steps; ++step) {
        const float side = step < 0 ? -1 : 1;
        lines.emplace_back(side, side * std::tan(Pi / 4 * Share(step < 0 ? -step - 1 : step, steps)));
    }
    Shape shape;
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2;
        const int u = axis == 0 ? 2 : 0;
        const int v = axis == 1 ? 2 : 1;
        for (const auto& [sideV, leanV] : lines) {
            for (const auto& [sideU, leanU] : lines) {
                Vec3 side;
                Vec3 lean;
                side[axis] = lean[axis] = face % 2 ? 1 : -1;
                std::tie(side[u], side[v], lean[u], lean[v]) = std::tuple{sideU, sideV, leanU, leanV};
                // Starts from a corner of the inner box and goes out by the radius along the
                // normal. The two middle lines have no lean, so the flat part of the face lies
                // between them.
                const Vec3 position = side * (half - radius) + Normalized(lean) * radius;
                const Vec2 uv = Vec2{position[u] / size[u], position[v] / size[v]} + 0.5f;
                shape.AddVertex({.position = position, .normal = Normalized(lean), .uv = uv});
            }
        }
        Weave(shape, lines.size(), lines.size());
    }
    return shape;
}

Shape Lathe(const std::vector<Vec2>& profile, int sides, float degrees) {
    return Turn(WithNormals(profile), sides, degrees);
}

Shape Sphere(float radius, int sides) {
    std::vector<Vec2> profile;
    // The number of rows follows the sides, 12 sides giving 8 steps, and never drops below 4.
    AppendArc(profile, {}, radius, -90, 90, std::max(sides * 2 / 3, 4));
    return Lathe(profile, sides);
}

// Only the upper half, open underneath.
Shape Dome(float radius, int sides) {
    std::vector<Vec2> profile;
    AppendArc(profile, {}, radius, 0, 90, std::max(sides / 3, 2));
    return Lathe(profile, sides);
}

Shape Capsule(float radius, float height, int sides) {
    // `height` includes both round ends, so 1 with a radius of 0.2 puts their centres at ±0.3. The
    // minimum keeps the two arcs from sharing a point, which would give WithNormals an edge
    // without a direction; a height that is too small gives nearly a sphere.
    const float middle = std::max(height / 2 - radius, 1e-4f);
    const int steps = std::max(sides / 4, 2);
    std::vector<Vec2> profile;
    AppendArc(profile, {0, -middle}, radius, -90, 0, steps);
    AppendArc(profile, {0, middle}, radius, 0, 90, steps);
    return Lathe(profile, sides);
}

Shape Cylinder(float radius, float height, float bevel, int sides) {
    const float top = height / 2;
    bevel = std::min({bevel, radius, top});
    // The normals are set by hand because WithNormals would smooth the 45 degree bevels into the
    // flat ends and the side. This way those stay evenly shaded, and only the bevel blends from
    // one to the other.
    return Turn({{{0, -top}, {0, -1}},
                 {{radius - bevel, -top}, {0, -1}},
                 {{radius, bevel - top}, {1, 0}},
                 {{radius, top - bevel}, {1, 0}},
                 {{radius - bevel, top}, {0, 1}},
                 {{0, top}, {0, 1}}},
                sides, 360);
}

Shape Cone(float radius, float height, int sides) {
    // The point just below the tip, at a tenth of the radius, blunts it slightly. The profile
    // starts on the axis, so the base is closed.
    return Lathe({{0, 0}, {radius, 0}, {radius * 0.1f, height * 0.95f}, {0, height}}, sides);
}

// `thickness` is the tube's full width: a radius of 0.42 and a thickness of 0.26 reach out to
// 0.55.
Shape Torus(float radius, float thickness, int sides, int tubeSides, float degrees) {
    std::vector<ProfilePoint> points;
    for (int side = 0; side <= tubeSides; ++side) {
        const Vec2 normal = OnCircle(360 * Share(side, tubeSides));
        points.push_back({Vec2{radius, 0} + normal * (thickness / 2), normal});
    }
    return Turn(points, sides, degrees);
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides) {
    // Capsule's height includes its round ends, so the extra 2 * radius puts their centres on
    // `from` and `to`. These must differ, or there is no direction to turn to.
    return Shape{}.Add(Capsule(radius, glm::distance(from, to) + 2 * radius, sides),
                       {.at = (from + to) / 2.0f, .turn = EulerAngles(RotationBetween(Axis::Up, to - from))});
}

Shape Tube(const std::vector<Vec3>& path, float radius, int sides) {
    Shape shape;
    Quat frame;
    for (std::size_t index = 0; index < path.size(); ++index) {
        // The direction from the previous point to the next, clamped at both ends; taking the
        // maximum first keeps the unsigned index from wrapping at 0. Neighbours on the path must
        // not coincide.
        const Vec3 along = path[std::min(index + 1, path.size() - 1)] - path[std::max<std::size_t>(index, 1) - 1];
        // Turns the last frame onto the new direction instead of starting afresh, so that the
        // rings don't twist against each other along the path.
        frame = RotationBetween(frame * Axis::Forward, along) * frame;
        for (int side = 0; side <= sides; ++side) {
            const Vec3 normal = frame * Vec3{OnCircle(360 * Share(side, sides)), 0};
            shape.AddVertex({.position = path[index] + normal * radius, .normal = normal});
        }
    }
    Weave(shape, path.size(), static_cast<std::size_t>(sides) + 1);
    return shape;
}

Shape Ground(Vec2 size, Vec2 tiles) {
    Shape shape;
    // Two rows of two, in the order Weave expects.
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 at = (corner - 0.5f) * size;
        shape.AddVertex({.position = {at.x, 0, at.y}, .normal = Axis::Up, .uv = corner * tiles});
    }
    Weave(shape, 2, 2);
    return shape;
}

Shape Disc(float radius, int sides) {
    return Ring(0, radius, sides);
}

Shape Ring(float innerRadius, float outerRadius, int sides) {
    // The outer rim comes first, the order in which a profile faces up. The loop then replaces
    // Turn's texture coordinates by a view from above, where the disc's full width covers 0 to 1.
    Shape ring = Turn({{{outerRadius, 0}, {0, 1}}, {{innerRadius, 0}, {0, 1}}}, sides, 360);
    for (Vertex& vertex : ring.vertices)
        vertex.uv = Vec2{vertex.position.x, vertex.position.z} / (2 * outerRadius) + 0.5f;
    return ring;
}

std::vector<Vec2> CircleOutline(float radius, int sides) {
    std::vector<Vec2> outline;
    // Stops one step short of the full circle, so that the first point isn't repeated: 12 sides go
    // from 0 to 330 degrees.
    AppendArc(outline, {}, radius, 0, 360 * Share(sides - 1, sides), sides - 1);
    return outline;
}

std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int points) {
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 2 * points; ++corner)
        outline.push_back(OnCircle(90 + 180 * Share(corner, points)) * (corner % 2 ? innerRadius : outerRadius));
    return outline;
}

std::vector<Vec2> Rounded(const std::vector<Vec2>& outline, float radius, int steps) {
    std::vector<Vec2> rounded;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 corner = outline[index];
        const auto towards = [&](std::size_t other) {
            const Vec2 edge = outline[other % outline.size()] - corner;
            // Cuts at most 0.45 of an edge from each end, so the curves of two neighbouring
            // corners can't overlap. An edge of length 1 always keeps at least 0.1 of its straight
            // part.
            return corner + Normalized(edge) * std::min(radius, glm::length(edge) * 0.45f);
        };
        // Adding the size before taking 1 away keeps the unsigned index from going below zero at
        // the first corner.
        const Vec2 from = towards(index + outline.size() - 1);
        const Vec2 to = towards(index + 1);
        for (int step = 0; step <= steps; ++step) {
            const float t = Share(step, steps);
            // A quadratic curve from cut to cut with the old corner as its control point: halfway
            // it is a quarter `from`, half `corner` and a quarter `to`.
            rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    return rounded;
}

} // namespace Art::Shapes

namespace Art {

MeshRenderer& AddMesh(SceneObject& parent, std::string name, MeshPtr mesh, const Placement& placement,
                      Material material) {
    return parent.AddChild(std::move(name), placement).Add<MeshRenderer>(std::move(mesh), std::move(material));
}

// Builds the shape anew on each call. To show the same thing many times, build it once and use the
// overload that takes a MeshPtr.
MeshRenderer& AddMesh(SceneObject& parent, std::string name, const Shape& shape, const Placement& placement,
                      Material material) {
    return AddMesh(parent, std::move(name), shape.Build(), placement, std::move(material));
}

} // namespace Art
