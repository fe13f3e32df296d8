/*
 * Puts triangles together in a `Shape` and freezes them into a `Mesh`. Vertices go in first and
 * triangles refer to them by index; winding is settled from the normals as triangles are added and
 * kept right when one shape is merged into another. A finished mesh works out its bounding box
 * once, for the view tests, and may lead to coarser meshes for small sizes on the screen.
 */
#include "engine/render/mesh.hpp"

#include <span>

namespace Engine {

std::uint32_t Shape::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Shape::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The cross product is as long as twice the triangle's area, so the test below compares a
    // squared length. Slivers that collapse to a line or point are dropped, as they have no
    // direction to face.
    const Vec3 face =
        glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
    constexpr float NoArea = 1e-22f;
    if (glm::dot(face, face) < NoArea)
        return;
    // Swapping two corners turns the face round when it points against its normals.
    if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0)
        std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Shape::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // The corners must go round the edge in order, as the quad is split along the diagonal from a
    // to c.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

Shape& Shape::Add(const Shape& part, const Placement& placement) {
    const Mat4 matrix = placement.Matrix();
    // The inverse transpose keeps normals square to their surface when the scale differs between
    // axes. A scale of 0 on an axis has no inverse.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3{matrix}));
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // `part` must be another shape, because this one's vertices grow while the part's are read.
    for (Vertex vertex : part.vertices) {
        vertex.position = matrix * Vec4{vertex.position, 1};
        vertex.normal = Normalized(normalMatrix * vertex.normal);
        vertices.push_back(vertex);
    }
    // A mirroring placement turns triangles inside out, so their last two corners trade places: 0,
    // 1, 2 is added as 0, 2, 1.
    const std::size_t flip = glm::determinant(normalMatrix) < 0 ? 1 : 0;
    for (std::size_t at = 0; at < part.indices.size(); at += 3)
        indices.insert(indices.end(), {first + part.indices[at], first + part.indices[at + 1 + flip],
                                       first + part.indices[at + 2 - flip]});
    return *this;
}

Shape& Shape::Add(const Shape& part, Rgba color, const Placement& placement) {
    Add(part, placement);
    for (Vertex& vertex : std::span{vertices}.last(part.vertices.size()))
        vertex.color = color;
    return *this;
}

Shape& Shape::Paint(Rgba color) {
    for (Vertex& vertex : vertices)
        vertex.color = color;
    return *this;
}

Shape& Shape::PaintUpwards(Rgba bottom, Rgba top) {
    if (vertices.empty())
        return *this;
    const auto [lowest, highest] = std::ranges::minmax(vertices, {}, [](const Vertex& v) { return v.position.y; });
    // A flat shape would divide by zero; with the lower bound it gets the bottom colour
    // throughout.
    const float height = std::max(highest.position.y - lowest.position.y, 1e-6f);
    for (Vertex& vertex : vertices)
        vertex.color = bottom.Mixed(top, (vertex.position.y - lowest.position.y) / height);
    return *this;
}

Shape& Shape::SetTint(float tint) {
    for (Vertex& vertex : vertices)
        vertex.tint = tint;
    return *this;
}

Shape& Shape::SetJoint(int joint) {
    for (Vertex& vertex : vertices)
        vertex.joint = static_cast<float>(joint);
    return *this;
}

Shape& Shape::SetUv(Vec2 uv) {
    for (Vertex& vertex : vertices)
        vertex.uv = uv;
    return *this;
}

// Copies the shape, which can go on changing without touching the mesh. Each call makes a new mesh
// with its own serial.
MeshPtr Shape::Build() const {
    return std::make_shared<Mesh>(*this);
}

Mesh::Mesh(Shape shape) : Mesh(std::move(shape), {}, 0) {}

Mesh::Mesh(Shape shape, MeshPtr coarse, float belowPixels)
    : _shape(std::move(shape)), _coarse(std::move(coarse)), _coarseBelowPixels(belowPixels) {
    static std::uint64_t lastSerial = 0;
    _serial = ++lastSerial;

    // Starting from a vertex and not from zero keeps the origin out of the box. A shape without
    // vertices gets a box of no size, which `DrawList` skips.
    Vec3 low = _shape.vertices.empty() ? Vec3{} : _shape.vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : _shape.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    _center = (low + high) / 2.0f;
    _halfSize = (high - low) / 2.0f;
}

const Mesh& Mesh::ForSize(float pixelsAcross) const {
    // Each coarser mesh applies its own limit in turn. With limits of 100 and then 30, a size of
    // 50 picks the second mesh and 20 the third.
    return _coarse && pixelsAcross < _coarseBelowPixels ? _coarse->ForSize(pixelsAcross) : *this;
}

const MeshPtr& UnitSquare() {
    static const MeshPtr square = [] {
        Shape shape;
        for (const Vec2& corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
            shape.AddVertex({.position = {corner - 0.5f, 0}, .normal = -Axis::Forward, .uv = corner});
        shape.AddQuad(0, 1, 2, 3);
        return shape.Build();
    }();
    return square;
}

} // namespace Engine
