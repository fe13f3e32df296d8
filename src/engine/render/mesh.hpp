#pragma once

#include "engine/math/math.hpp"
#include "engine/math/rgba.hpp"
#include "engine/render/gpu_cache.hpp"

#include <cstdint>
#include <vector>

namespace Engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    /// How much the material's colour tints this vertex: 1 for a jersey, 0 for the wooden hand that comes out of it.
    float tint = 1;
    /// In a skinned mesh, the joint that carries the vertex and in whose space it is given.
    float joint = 0;
    Rgba color;
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Triangles being put together. Merging what never moves into one shape makes it one draw call.
struct Shape {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Returns its index.
    std::uint32_t AddVertex(const Vertex& vertex);
    /// Both wind themselves to face the way their normals point.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    /// Adds a copy of `part`, with its own colours or painted in one.
    Shape& Add(const Shape& part, const Placement& placement = {});
    Shape& Add(const Shape& part, Rgba color, const Placement& placement = {});

    Shape& Paint(Rgba color);
    /// Blends from one colour at the lowest vertex to another at the highest.
    Shape& PaintUpwards(Rgba bottom, Rgba top);
    Shape& SetTint(float tint);
    Shape& SetJoint(int joint);
    /// Points every vertex at one spot of the texture.
    Shape& SetUv(Vec2 uv);

    MeshPtr Build() const;
};

/// A finished shape that renderers share. Those that share a mesh and a kind of material are drawn in one call.
class Mesh {
public:
    explicit Mesh(Shape shape);
    /// `coarse` is drawn in its place while the thing is less than `belowPixels` across on the screen.
    Mesh(Shape shape, MeshPtr coarse, float belowPixels);

    const Shape& Geometry() const { return _shape; }
    int TriangleCount() const { return static_cast<int>(_shape.indices.size() / 3); }
    /// The bounding box.
    Vec3 Center() const { return _center; }
    Vec3 HalfSize() const { return _halfSize; }
    const Mesh& ForSize(float pixelsAcross) const;
    std::uint64_t Serial() const { return _serial; }

    mutable GpuCache gpuCache;

private:
    Shape _shape;
    Vec3 _center;
    Vec3 _halfSize;
    MeshPtr _coarse;
    float _coarseBelowPixels = 0;
    std::uint64_t _serial;
};

/// A square of side 1 in the xy plane, centred, facing -z.
const MeshPtr& UnitSquare();

} // namespace Engine
