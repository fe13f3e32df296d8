/*
 * Gathers one frame's drawings and drops those that neither the camera nor the sun can see. Each
 * mesh or figure is reduced to a box in world space, tested against both frustums, and put on the
 * seen list, the casters list or both, with a level of detail for each. Joints are stored only for
 * figures that got onto a list.
 */
#include "engine/render/draw_list.hpp"

#include "engine/camera/camera.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

Frustum::Frustum(const Mat4& viewProjection) {
    // A point is in view while each of its clip x, y and z lies between -w and w, and each of
    // those six conditions is a sum or difference of two rows. GLM stores columns, hence the
    // transpose. The planes are not normalized, which is enough for `Touches`, as it looks only at
    // the sign.
    const Mat4 rows = glm::transpose(viewProjection);
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(Vec3 boxCenter, Vec3 halfSize) const {
    return std::ranges::all_of(_planes, [&](Vec4 plane) {
        // The second term is how far the box reaches towards the plane's inner side. A box fails
        // only when it is wholly behind one plane, so one just past a corner of the view may still
        // pass.
        return glm::dot(plane, Vec4{boxCenter, 1}) + glm::dot(glm::abs(Vec3{plane}), halfSize) >= 0;
    });
}

DrawList::DrawList(const Camera& camera, const Mat4& sunViewProjection)
    : _eyePosition(camera.Object().Position()), _eyeRotation(camera.Object().Rotation()),
      _eyeForward(camera.Object().Forward()), _focalPixels(camera.FocalPixels()), _view(camera.ViewProjection()),
      _sunView(sunViewProjection) {}

void DrawList::Restart(const Camera& camera, const Mat4& sunViewProjection) {
    _seen.clear();
    _casters.clear();
    _joints.clear();
    // The emptied vectors are swapped into the fresh list before it is moved back; otherwise the
    // move would replace them with vectors that hold no memory.
    DrawList fresh{camera, sunViewProjection};
    fresh._seen.swap(_seen);
    fresh._casters.swap(_casters);
    fresh._joints.swap(_joints);
    *this = std::move(fresh);
}

void DrawList::Add(const Mesh& mesh, const Material& material, const Mat4& matrix, bool castsShadow) {
    // Absolute columns give the upright box around the turned one: half sizes {2, 1, 0} turned by
    // 90 degrees about z become {1, 2, 0}.
    const glm::mat3 extents{glm::abs(Vec3{matrix[0]}), glm::abs(Vec3{matrix[1]}), glm::abs(Vec3{matrix[2]})};
    AddIfInView({&mesh, &material, matrix}, matrix * Vec4{mesh.Center(), 1}, extents * mesh.HalfSize(), castsShadow);
}

void DrawList::AddSkinned(const Mesh& mesh, const Material& material, std::span<const Mat4> joints, float radius,
                          bool castsShadow) {
    // The first joint's index is read before the joints are appended. `joints` must not be empty,
    // for the first one's translation is the centre of the test.
    const Drawing drawing{.mesh = &mesh, .material = &material, .firstJoint = static_cast<int>(_joints.size())};
    if (AddIfInView(drawing, joints.front()[3], Vec3{radius}, castsShadow))
        _joints.insert(_joints.end(), joints.begin(), joints.end());
}

bool DrawList::AddIfInView(Drawing drawing, Vec3 center, Vec3 halfSize, bool castsShadow) {
    const float across = 2 * std::max({halfSize.x, halfSize.y, halfSize.z});
    const bool isClear = drawing.material->blend != Blend::Opaque && drawing.material->color.a <= 0;
    if (across == 0 || isClear)
        return false;

    const Mesh& finest = *drawing.mesh;
    // Size on the screen: 2 metres across, 10 metres away, with a focal length of 1000 pixels, is
    // 200 pixels. The lower bound avoids dividing by zero when the eye is at the centre.
    const float pixels = across * _focalPixels / std::max(glm::distance(center, _eyePosition), 0.01f);
    drawing.depth = DepthOf(center);
    const bool isSeen = _view.Touches(center, halfSize);
    if (isSeen) {
        drawing.mesh = &finest.ForSize(pixels);
        _seen.push_back(drawing);
    }
    castsShadow = castsShadow && _sunView.Touches(center, halfSize);
    if (castsShadow) {
        // A shadow shows far less detail than the thing itself.
        constexpr float ShadowDetail = 0.25f;
        drawing.mesh = &finest.ForSize(pixels * ShadowDetail);
        _casters.push_back(drawing);
    }
    return isSeen || castsShadow;
}

} // namespace Engine
