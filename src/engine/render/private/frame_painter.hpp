#pragma once

#include "engine/render/private/render_target.hpp"
#include "engine/render/private/world_painter.hpp"
#include "engine/ui/private/ui_painter.hpp"

#include <optional>

namespace Engine {

/// Draws whole frames off screen: the 3D view at the render scale, and the UI over it at full size.
class FramePainter {
public:
    /// `samples` is for the 3D view. The result is never multisampled, and lasts until the next call.
    const RenderTarget& Paint(glm::ivec2 size, int samples);
    FrameStats Stats() const { return _stats; }

    /// Multisampling is worth its cost only on a real GPU.
    static int AffordableSamples();

private:
    WorldPainter _world;
    std::optional<RenderTarget> _multisampled;
    std::optional<RenderTarget> _scaled;
    std::optional<RenderTarget> _frame;
    UiPainter _ui;
    FrameStats _stats;
};

} // namespace Engine
