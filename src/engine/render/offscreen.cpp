/*
 * Draws frames through a surfaceless EGL context, made once and kept for the rest of the process.
 * Both entry points share one painter: one reads the pixels back, the other waits for the GPU and
 * returns the counts.
 */
#include "engine/render/offscreen.hpp"

#include "engine/render/private/frame_painter.hpp"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace Engine::Offscreen {
namespace {

class Context {
public:
    Context() : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        constexpr EGLint Attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
            _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes);
        // A failure in any earlier step leaves `_context` empty, so this one test covers them all.
        if (_context == EGL_NO_CONTEXT || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context))
            throw std::runtime_error("Cannot draw without a display: no OpenGL ES 3 context");
        Gl::SetContextAlive(true);
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    // The driver is left as it is for the end of the process to free: unloading it hides its own memory from leak
    // checks.
    ~Context() { Gl::SetContextAlive(false); }

private:
    EGLDisplay _display;
    EGLContext _context = EGL_NO_CONTEXT;
};

FramePainter& Painter() {
    // The context comes first so that it is current before the painter is made. Statics are
    // destroyed in reverse, so the painter goes while the context still counts as alive. If the
    // context throws, the next call tries again.
    static const Context context;
    static FramePainter painter;
    return painter;
}

} // namespace

Bitmap Screenshot() {
    // A fixed count, where `DrawFrame` takes what `AffordableSamples` gives.
    constexpr int Samples = 4;
    return Painter().Paint({Width, Height}, Samples).Read();
}

FrameStats DrawFrame() {
    FramePainter& painter = Painter();
    painter.Paint({Width, Height}, FramePainter::AffordableSamples());
    // Blocks until the GPU is done, so time measured around the call includes its work.
    glFinish();
    return painter.Stats();
}

} // namespace Engine::Offscreen
