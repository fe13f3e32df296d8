#pragma once

#include "engine/render/bitmap.hpp"
#include "engine/render/frame_stats.hpp"

/// Draws the scene and the UI as they stand, without a display. Not for a process that has a window. The first call
/// makes a GL context, and throws if that fails.
namespace Engine::Offscreen {

inline constexpr int Width = 540;
inline constexpr int Height = 1170;

/// The picture as a GPU shows it, with smooth edges.
Bitmap Screenshot();
/// Draws a frame as a window on this machine would, and waits until it is done.
FrameStats DrawFrame();

} // namespace Engine::Offscreen
