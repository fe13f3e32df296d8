/*
 * Turns each kind of renderer into an entry of a `DrawList`: `Submit` works out a pose and, where
 * needed, a mesh, and passes them on with the renderer's material. Lines and whatever faces the
 * camera read the eye from the list, so their result fits that list's view only. The disc is built
 * once and shared, while a line's band is built anew at each `Submit`.
 */
#include "engine/render/renderer.hpp"

#include "engine/render/draw_list.hpp"

namespace Engine {
namespace {

/// A flat disc of radius 1 that is solid in the middle and fades out towards its rim.
const Mesh& SoftDisc() {
    static const Mesh disc = [] {
        constexpr std::uint32_t Sides = 10;
        Shape shape;
        for (std::uint32_t side = 0; side < Sides; ++side) {
            const Vec3 outwards = AngleAxis(360.0f * static_cast<float>(side) / Sides, Axis::Up) * Axis::Forward;
            shape.AddVertex({.position = outwards * 0.5f, .normal = Axis::Up});
            shape.AddVertex({.position = outwards, .normal = Axis::Up, .color = Colors::White.WithAlpha(0)});
        }
        for (std::uint32_t side = 0; side < Sides; ++side) {
            const std::uint32_t next = (side + 1) % Sides;
            // Even vertices lie on the solid inner ring, odd ones on the clear rim. For side 9
            // `next` wraps to 0, and the quad 18, 19, 1, 0 closes the ring.
            shape.AddQuad(2 * side, 2 * side + 1, 2 * next + 1, 2 * next);
            shape.AddTriangle(0, 2 * side, 2 * next);
        }
        return Mesh{shape};
    }();
    return disc;
}

} // namespace

Mat4 Renderer::PoseIn(const DrawList& list, bool facesCamera) const {
    return facesCamera ? Compose(Object().Position(), list.EyeRotation(), Object().Scale()) : Object().WorldMatrix();
}

void MeshRenderer::Submit(DrawList& list) {
    if (mesh)
        list.Add(*mesh, material, Object().WorldMatrix(), ShouldCastShadow());
}

void SkinnedRenderer::Submit(DrawList& list) {
    // The first joint has to exist, as the reach is measured from it.
    if (!mesh || _joints.empty() || !_joints.front())
        return;
    // Shared by all skinned renderers to save allocations; the next `Submit` overwrites it.
    static std::vector<Mat4> matrices;
    matrices.clear();
    // A joint that is gone keeps its place as a zero matrix, which collapses its part to a point
    // and leaves the numbers of the later joints right.
    for (const Ref<SceneObject>& joint : _joints)
        matrices.push_back(joint ? joint->WorldMatrix() : Mat4{0});
    // The length of the first joint's y column scales the reach: 1.5 under a scale of 2 becomes 3.
    list.AddSkinned(*mesh, material, matrices, _reach * glm::length(Vec3{matrices.front()[1]}), ShouldCastShadow());
}

SpriteRenderer::SpriteRenderer(TexturePtr picture, Vec2 size, Rgba color)
    : Renderer({.color = color,
                .texture = std::move(picture),
                .shading = Shading::Unlit,
                .blend = Blend::Alpha,
                .isTwoSided = true}),
      size(size) {}

void SpriteRenderer::Submit(DrawList& list) {
    const Mat4 pose = PoseIn(list, facesCamera);
    const Vec2 shown{_fill, 1};
    // The left edge stays at `-pivot * size` whatever the fill. With width 1, pivot 0.5 and fill
    // 0.5 the centre moves to -0.25, so the bar spans -0.5 to 0.
    list.Add(*UnitSquare(), material, pose * Compose({(shown / 2.0f - pivot) * size, 0}, {}, {shown * size, 1}));
}

void LineRenderer::Submit(DrawList& list) {
    if (points.size() < 2)
        return;
    Shape band;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vec3 point = points[index];
        // At either end one neighbour is the point itself, so the direction comes from the other
        // one alone.
        const Vec3 before = points[std::max<std::size_t>(index, 1) - 1];
        const Vec3 after = points[std::min(index + 1, points.size() - 1)];
        const Vec3 toEye = Normalized(list.EyePosition() - point);
        // Adding unit vectors lets both segments count alike at a bend, however long they are.
        const Vec3 along = Normalized(point - before) + Normalized(after - point);
        const Vec3 aside = Normalized(glm::cross(along, toEye)) * (width / 2);
        const float u = static_cast<float>(index) / static_cast<float>(points.size() - 1);
        band.AddVertex({.position = point - aside, .normal = toEye, .uv = {u, 0}});
        const std::uint32_t last = band.AddVertex({.position = point + aside, .normal = toEye, .uv = {u, 1}});
        // Joins this pair of vertices to the one before: at index 1 `last` is 3, giving 0, 1, 3,
        // 2.
        if (index > 0)
            band.AddQuad(last - 3, last - 2, last, last - 1);
    }
    _band = band.Build();
    list.Add(*_band, material, {});
}

BlobShadow::BlobShadow(float radius, Ref<SceneObject> floor)
    : Renderer({.color = Rgba::Hex(0x1B1E45, 0.3f), .shading = Shading::Unlit, .blend = Blend::Alpha, .order = -10}),
      _radius(radius), _floor(floor) {}

void BlobShadow::Submit(DrawList& list) {
    constexpr float Clearance = 0.02f;
    Vec3 spot = Object().Position();
    // Lifted by 2% of the radius so that the spot does not fight with the floor for depth.
    spot.y = (_floor ? _floor->Position().y : spot.y) + _radius * Clearance;
    const float radius = _radius * glm::length(Vec3{Object().WorldMatrix()[0]});
    list.Add(SoftDisc(), material, Compose(spot, {}, Vec3{radius}));
}

} // namespace Engine
