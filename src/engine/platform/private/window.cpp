/*
 * Opens an SDL window with an OpenGL ES 3 context, paints frames into it and forwards its events.
 * FitInto is the shared geometry: Draw uses it to place the picture between the bars, and ToScreen
 * to map the pointer back through the same rectangle. Both must keep using it, or clicks would
 * miss what is shown. Video starts first, since sizing the window already asks SDL about the
 * display.
 */
#include "engine/platform/private/window.hpp"

#include "engine/application.hpp"
#include "engine/platform/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/time/time.hpp"

#include <cstdlib>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr float ShareOfDisplay = 0.9f;
constexpr int UsualRefreshRate = 60;

struct PixelArea {
    glm::ivec2 corner;
    glm::ivec2 size;
};

/// The largest rectangle of the screen's shape in the middle of `room`.
PixelArea FitInto(glm::ivec2 room) {
    const Vec2 scales = Vec2{room} / Screen::Size;
    // The tighter side decides: a room of 1920 by 1080 gives scales 1.78 and 0.46, so the picture
    // is 498 by 1080 with its corner at (711, 0). The minimum of 1 keeps ToScreen from dividing by
    // zero in an empty window.
    const glm::ivec2 size = glm::max(glm::ivec2{glm::round(Screen::Size * std::min(scales.x, scales.y))}, 1);
    return {(room - size) / 2, size};
}

glm::ivec2 DefaultSize() {
    // These bounds remain if SDL cannot tell the real ones, and lead to a window of 319 by 691.
    SDL_Rect display{.w = 1366, .h = 768};
    SDL_GetDisplayUsableBounds(0, &display);
    return FitInto(Vec2(display.w, display.h) * ShareOfDisplay).size;
}

/// Left to itself, SDL would settle for a driver that shows nothing.
const char* DisplayDrivers() {
    const auto isSet = [](const char* variable) { return std::getenv(variable) && *std::getenv(variable); };
    // SDL tries the drivers in the order listed, so Wayland is used only if X11 fails. An empty
    // variable counts as unset.
    if (isSet("WAYLAND_DISPLAY"))
        return "x11,wayland";
    return "x11";
}

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void HandleKey(const SDL_KeyboardEvent& event) {
    static const std::map<SDL_Keycode, Key> Keys{
        {SDLK_a, Key::A},           {SDLK_c, Key::C},   {SDLK_k, Key::K},    {SDLK_l, Key::L},
        {SDLK_n, Key::N},           {SDLK_r, Key::R},   {SDLK_s, Key::S},    {SDLK_SPACE, Key::Space},
        {SDLK_ESCAPE, Key::Escape}, {SDLK_F1, Key::F1}, {SDLK_F12, Key::F12}};
    // Repeats are dropped, so a key held down is posted once. Keys outside the table are ignored.
    if (const auto key = Keys.find(event.keysym.sym); key != Keys.end() && !event.repeat)
        Input::Post(key->second);
}

void HandleWindowChange(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return Application::SetMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return Application::SetMinimised(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return Application::SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return Application::SetFocus(false);
    }
}

/// The video system and the GL driver are left for the end of the process to free: unloading them makes their own
/// memory look leaked to leak checks.
void StartVideo() {
    // The hints steer how SDL starts up, so they are set before SDL_Init.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers());
    // SDL would otherwise turn SIGINT and SIGTERM into quit events through handlers of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The first finger on a touch screen arrives as the mouse, which makes the two one pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to open a window on");
    SDL_StopTextInput();
}

} // namespace

Window::Window(const WindowPlan& plan) : _barColor(plan.barColor) {
    StartVideo();
    // SDL reads these attributes when it creates the window and context, so they come before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    // A reference of our own keeps the driver loaded after the window is gone.
    SDL_GL_LoadLibrary(nullptr);

    const glm::ivec2 size = plan.size.value_or(DefaultSize());
    _window.reset(SDL_CreateWindow(plan.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window)
        Fail("Cannot open a window");
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        Fail("The display does not offer OpenGL ES 3");
    Gl::SetContextAlive(true);
    _painter.emplace();
    _samples = FramePainter::AffordableSamples();
}

Window::~Window() {
    // The painter goes while the context still exists. The members then follow in reverse order,
    // the context before its window.
    _painter.reset();
    Gl::SetContextAlive(false);
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

void Window::Draw() {
    // The stored value starts empty and so differs from either setting, which makes the first
    // frame set the swap interval.
    if (std::exchange(_isVerticalSyncOn, Time::IsVerticalSyncOn()) != Time::IsVerticalSyncOn())
        SDL_GL_SetSwapInterval(Time::IsVerticalSyncOn() ? 1 : 0);

    glm::ivec2 pixels;
    // Drawing counts in real pixels, which on a high-density display outnumber the window units of
    // mouse events.
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    const PixelArea picture = FitInto(pixels);
    const RenderTarget& frame = _painter->Paint(picture.size, _samples);
    // Painting yields a separate target. Only then is the window's own framebuffer cleared to the
    // bar colour and the picture copied over it.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(_barColor.r, _barColor.g, _barColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    frame.CopyTo(0, picture.corner, picture.size);
    SDL_GL_SwapWindow(_window.get());
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    // SDL gives 0 for an unknown rate, and a failed query leaves the zeroed mode, so the result is
    // always positive.
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return Application::Quit();
    case SDL_WINDOWEVENT:
        return HandleWindowChange(event.window);
    case SDL_KEYDOWN:
        return HandleKey(event.key);
    case SDL_MOUSEMOTION:
        return Input::Post({PointerChange::Kind::Move, ToScreen(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return HandleButton(event.button);
    }
}

/// A press on the bars is not the game's, but a drag may stray onto them and end there.
void Window::HandleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const Vec2 position = ToScreen(event.x, event.y);
    // A release is posted wherever it happens, so a drag that ends on the bars does not leave the
    // pointer down.
    if (event.state == SDL_RELEASED)
        Input::Post({PointerChange::Kind::Up, position});
    else if (position == glm::clamp(position, Vec2{0}, Screen::Size))
        Input::Post({PointerChange::Kind::Down, position});
}

Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 room;
    SDL_GetWindowSize(_window.get(), &room.x, &room.y);
    const PixelArea picture = FitInto(room);
    // SDL counts rows from the top and the screen from the bottom. In a window of 540 by 1170, the
    // top left pixel (0, 0) has its centre at (0.5, 1169.5), which maps to (1, 2339).
    const Vec2 pixelCenter = Vec2(x, room.y - 1 - y) + 0.5f;
    return (pixelCenter - Vec2{picture.corner}) / Vec2{picture.size} * Screen::Size;
}

} // namespace Engine
