#include "engine/platform/screen.hpp"

namespace Engine::Screen {
namespace {

glm::ivec2 resolution{Width, Height};

} // namespace

glm::ivec2 Resolution() {
    return resolution;
}

void SetResolution(int width, int height) {
    resolution = {width, height};
}

float RenderScale() {
    constexpr float Coarsest = 0.25f;
    return std::clamp(static_cast<float>(resolution.y) / Height, Coarsest, 1.0f);
}

} // namespace Engine::Screen
