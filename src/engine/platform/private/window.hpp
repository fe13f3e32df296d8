#pragma once

#include "engine/platform/window_host.hpp"
#include "engine/render/private/frame_painter.hpp"

#include <SDL.h>

namespace Engine {

/// The window with its GL context. It shows the screen as large as fits, and turns its events into the game's input.
class Window {
public:
    explicit Window(const WindowPlan& plan);
    ~Window();

    void PollEvents();
    void Draw();
    /// Of the display that the window is on, in frames per second.
    int RefreshRate() const;

private:
    void Handle(const SDL_Event& event);
    void HandleButton(const SDL_MouseButtonEvent& event);
    Vec2 ToScreen(int x, int y) const;

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, &SDL_GL_DeleteContext};
    std::optional<FramePainter> _painter;
    Rgba _barColor;
    int _samples = 1;
    std::optional<bool> _isVerticalSyncOn;
};

} // namespace Engine
