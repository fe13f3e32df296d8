#pragma once

#include "engine/render/private/batcher.hpp"
#include "engine/render/private/render_target.hpp"
#include "engine/render/private/shadow_map.hpp"

#include <map>
#include <optional>

namespace Engine {

/// Draws the 3D view: shadows, what is opaque, outlines, the sky, and last what is see-through.
class WorldPainter {
public:
    WorldPainter();

    /// Leaves the depth test, culling and blending off.
    void Paint(const RenderTarget& target);

private:
    using Features = unsigned;

    /// What the shaders need to know of this frame.
    struct View {
        Mat4 viewProjection;
        Vec3 eye;
        Vec3 toSun;
        Vec3 sunLight;
        bool hasShadows = false;
    };

    struct Variant {
        Gl::Program program;
        int setUpForFrame = -1;
    };

    DrawList& Gather(const Camera& camera);
    void PaintShadows(DrawList& list);
    void PaintOpaque(std::span<Drawing> drawings);
    void PaintOutlines(std::span<const Drawing> drawings);
    void PaintSky();
    void PaintSeeThrough(std::span<Drawing> drawings);
    void PaintSurfaces(std::span<const Drawing> drawings);
    Features FeaturesOf(const Drawing& drawing) const;
    const Gl::Program& Use(Features features);
    void SetFrameUniforms(const Gl::Program& program, Features features) const;

    View _view;
    /// Kept from frame to frame for the room its lists have taken.
    std::optional<DrawList> _list;
    int _frame = 0;
    Batcher _batcher;
    ShadowMap _shadowMap;
    std::map<Features, Variant> _variants;
    Gl::Program _sky;
    Gl::Name _noVertices{Gl::Name::Kind::VertexArray};
};

} // namespace Engine
