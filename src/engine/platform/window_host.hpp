#pragma once

#include "engine/math/math.hpp"
#include "engine/math/rgba.hpp"
#include "engine/platform/host.hpp"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

struct WindowPlan {
    std::string title;
    /// Without one the window has the screen's shape and fits the display.
    std::optional<glm::ivec2> size;
    /// Fills what the picture leaves free of the window.
    Rgba barColor = Colors::Black;
};

/// The host that players use: a window, the real clocks and the real network. Closing the window, SIGTERM and SIGINT
/// ask the application to quit. Throws when there is no display to draw on.
std::unique_ptr<Host> OpenWindowHost(const WindowPlan& plan);

} // namespace Engine
