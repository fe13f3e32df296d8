/*
 * Makes a framebuffer from a colour and a depth-stencil renderbuffer, and moves its colours to
 * another framebuffer or into memory. These methods leave their framebuffer bindings changed, so
 * call `Bind` before drawing again.
 */
#include "engine/render/private/render_target.hpp"

namespace Engine {

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : _size(size), _samples(samples) {
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Zero samples ask for plain storage, so 1 and 0 give the same target.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::CopyTo(GLuint framebuffer, glm::ivec2 corner, glm::ivec2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Equal sizes are copied texel for texel, which also resolves a multisampled target; other
    // sizes are smoothed.
    glBlitFramebuffer(0, 0, _size.x, _size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, size == _size ? GL_NEAREST : GL_LINEAR);
}

// Needs a target without multisampling, as `glReadPixels` refuses the other kind. The alpha left
// by blending is replaced, so the bitmap is opaque.
Bitmap RenderTarget::Read() const {
    Bitmap bitmap{_size.x, _size.y};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    for (std::size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += 4)
        bitmap.bytes[alpha] = 255;
    return bitmap;
}

} // namespace Engine
