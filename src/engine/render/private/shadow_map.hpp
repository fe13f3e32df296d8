#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/private/gl.hpp"

namespace Engine {

/// The depth of the world around the camera as the sun sees it.
class ShadowMap {
public:
    static constexpr int TextureUnit = 1;
    /// Texels along each side.
    static constexpr int Size = 1024;

    ShadowMap();

    /// Chooses the part of the world to cover. It moves in coarse steps, so that it is seldom redrawn and never
    /// shimmers.
    void Aim(const Camera& camera, Quat sunRotation, float distance);
    const Mat4& ViewProjection() const { return _viewProjection; }
    /// The side of one texel, in metres.
    float TexelSize() const { return _texelSize; }

    /// False if the map already shows these casters; otherwise it is cleared and made the target, for them to be drawn.
    bool BeginIfStale(const DrawList& list, std::span<const Drawing> casters);
    void BindForReading() const;

private:
    Gl::Name _depth{Gl::Name::Kind::Texture};
    Gl::Name _framebuffer{Gl::Name::Kind::Framebuffer};
    Mat4 _viewProjection;
    float _texelSize = 0;
    std::vector<std::pair<std::uint64_t, Mat4>> _shown;
    /// Last frame's list, kept for its room: a crowd's joints make it too big to take afresh every frame.
    std::vector<std::pair<std::uint64_t, Mat4>> _wanted;
};

} // namespace Engine
