#pragma once

#include "engine/math/math.hpp"

/// The portrait screen that the game sees, whatever the window. Pixels count from the bottom left.
namespace Engine::Screen {

inline constexpr int Width = 1080;
inline constexpr int Height = 2340;
inline constexpr float Dpi = 400;
inline const Vec2 Size{Width, Height};
inline const Vec2 Center{Width / 2.0f, Height / 2.0f};

/// A resolution below the screen's shrinks the picture of the 3D view in proportion; the UI stays sharp.
glm::ivec2 Resolution();
void SetResolution(int width, int height);
/// The resolution as a share of the screen's, above 0 and at most 1.
float RenderScale();

} // namespace Engine::Screen
