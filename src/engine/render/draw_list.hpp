#pragma once

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

#include <array>
#include <span>

namespace Engine {

class Camera;

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// Errs on the side of yes.
    bool Touches(Vec3 boxCenter, Vec3 halfSize) const;

private:
    std::array<Vec4, 6> _planes;
};

/// One mesh to draw once. What it points to must last until the frame is drawn.
struct Drawing {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 matrix;
    /// Multiplies the material's colour.
    Rgba color;
    /// For a skinned mesh, where its joints begin in `DrawList::Joints`.
    int firstJoint = -1;
    /// Metres ahead of the camera.
    float depth = 0;
};

/// What the renderers want drawn in one frame, less what is out of view.
class DrawList {
public:
    DrawList(const Camera& camera, const Mat4& sunViewProjection);

    /// Empties the list for another frame, keeping the room it has taken.
    void Restart(const Camera& camera, const Mat4& sunViewProjection);

    Vec3 EyePosition() const { return _eyePosition; }
    Quat EyeRotation() const { return _eyeRotation; }
    float DepthOf(Vec3 point) const { return glm::dot(point - _eyePosition, _eyeForward); }

    void Add(const Mesh& mesh, const Material& material, const Mat4& matrix, bool castsShadow = false);
    /// `joints` are world matrices; the whole figure lies within `radius` of the first.
    void AddSkinned(const Mesh& mesh, const Material& material, std::span<const Mat4> joints, float radius,
                    bool castsShadow);
    /// Skips the test for being in view. Neighbours of equal depth stay together and are drawn in one call.
    void AddAsIs(const Drawing& drawing) { _seen.push_back(drawing); }

    std::vector<Drawing>& Seen() { return _seen; }
    std::vector<Drawing>& Casters() { return _casters; }
    const std::vector<Mat4>& Joints() const { return _joints; }

private:
    /// Returns whether anything will be drawn.
    bool AddIfInView(Drawing drawing, Vec3 center, Vec3 halfSize, bool castsShadow);

    Vec3 _eyePosition;
    Quat _eyeRotation;
    Vec3 _eyeForward;
    float _focalPixels;
    Frustum _view;
    Frustum _sunView;
    std::vector<Drawing> _seen;
    std::vector<Drawing> _casters;
    std::vector<Mat4> _joints;
};

} // namespace Engine
