#pragma once

#include "engine/render/private/gl.hpp"
#include "engine/ui/private/ui_mesh.hpp"

#include <map>

namespace Engine {

/// Draws the canvases over the bound target.
class UiPainter {
public:
    UiPainter();

    /// Leaves blending, culling and the depth and scissor tests off.
    void Paint(glm::ivec2 targetSize);

private:
    /// Compiled when first needed.
    const Gl::Program& ProgramFor(const UiBatch& batch);
    void Prepare(const UiBatch& batch, Vec2 pixelScale);

    UiMesh _mesh;
    /// Bound for shapes without a picture.
    Texture _blank{Bitmap{1, 1}, {.hasMipmaps = false}};
    Gl::Name _vertexArray{Gl::Name::Kind::VertexArray};
    Gl::Name _buffer{Gl::Name::Kind::Buffer};
    std::map<std::string, Gl::Program> _programByDefines;
};

} // namespace Engine
