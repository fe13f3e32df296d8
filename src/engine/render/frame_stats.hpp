#pragma once

namespace Engine {

/// What it took to draw one frame.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

} // namespace Engine
