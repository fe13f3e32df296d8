#pragma once

#include "engine/render/private/gl.hpp"

namespace Engine {

/// An off-screen picture with depth and stencil.
class RenderTarget {
public:
    /// `samples` above 1 multisamples it.
    RenderTarget(glm::ivec2 size, int samples);

    glm::ivec2 Size() const { return _size; }
    int Samples() const { return _samples; }
    GLuint Framebuffer() const { return _framebuffer; }

    /// Makes it the target of drawing, all over.
    void Bind() const;
    /// Stretches the colours over a rectangle of another framebuffer. A multisampled target cannot be stretched or
    /// moved.
    void CopyTo(GLuint framebuffer, glm::ivec2 corner, glm::ivec2 size) const;
    Bitmap Read() const;

private:
    glm::ivec2 _size;
    int _samples;
    Gl::Name _framebuffer{Gl::Name::Kind::Framebuffer};
    Gl::Name _color{Gl::Name::Kind::Renderbuffer};
    Gl::Name _depth{Gl::Name::Kind::Renderbuffer};
};

} // namespace Engine
