#include "engine/platform/screen.hpp"

#include "engine/scene/per_run.hpp"

namespace Engine::Screen {
namespace {

/// A run's choice of render size; the next run starts at the full size again.
struct Display {
    glm::ivec2 resolution{Width, Height};
};

Display& Current() {
    static PerRun<Display> display;
    return *display;
}

} // namespace

glm::ivec2 Resolution() {
    return Current().resolution;
}

void SetResolution(int width, int height) {
    Current().resolution = {width, height};
}

float RenderScale() {
    constexpr float Coarsest = 0.25f;
    return std::clamp(static_cast<float>(Resolution().y) / Height, Coarsest, 1.0f);
}

} // namespace Engine::Screen
