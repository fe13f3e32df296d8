/*
 * Paints the world, brings it to full size and paints the UI on top. The targets are kept between
 * calls and remade when their size or sample count changes.
 */
#include "engine/render/private/frame_painter.hpp"

#include "engine/platform/screen.hpp"

namespace Engine {
namespace {

RenderTarget& Fit(std::optional<RenderTarget>& target, glm::ivec2 size, int samples) {
    if (!target || target->Size() != size || target->Samples() != samples)
        target.emplace(size, samples);
    return *target;
}

void Copy(const RenderTarget& from, const RenderTarget& to) {
    if (&from != &to)
        from.CopyTo(to.Framebuffer(), {}, to.Size());
}

} // namespace

const RenderTarget& FramePainter::Paint(glm::ivec2 size, int samples) {
    const glm::ivec2 viewSize = glm::max(glm::ivec2{glm::round(Vec2{size} * Screen::RenderScale())}, 1);
    const RenderTarget& frame = Fit(_frame, size, 1);
    const RenderTarget& scaled = viewSize == size ? frame : Fit(_scaled, viewSize, 1);
    // A step that would add nothing shares the next target, and `Copy` then skips it. At 800 by
    // 600 with a render scale of 0.5 and 4 samples, the view is 400 by 300: it is resolved at that
    // size first, since a multisampled blit cannot stretch.
    const RenderTarget& view = samples > 1 ? Fit(_multisampled, viewSize, samples) : scaled;

    _world.Paint(view);
    Copy(view, scaled);
    Copy(scaled, frame);

    frame.Bind();
    _ui.Paint(size);
    _stats = Gl::TakeStats();
    return frame;
}

int FramePainter::AffordableSamples() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool isSoftware = renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
    return isSoftware ? 1 : 4;
}

} // namespace Engine
