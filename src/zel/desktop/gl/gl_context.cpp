/*
 * Opens the one SDL window and OpenGL ES context that the process may have at a time. open()
 * refuses while openContext still has an owner, then runs the constructor, which starts video,
 * makes the window and creates the context, each step needing the one before. current() hands out
 * the weak pointer, by which others learn that the context has gone. If a step throws, the members
 * already built are undone in reverse.
 */
#include "zel/desktop/gl/gl_context.h"

#include "zel/desktop/device_error.h"
#include "zel/desktop/gl/driver_libraries.h"
#include "zel/desktop/window.h"

#include <SDL.h>

#include <string_view>

namespace zel::desktop {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";
constexpr const char* kNoDisplay = "There is no display to open a window on";
constexpr const char* kNoGl = "OpenGL ES 3.0 is not available; check the graphics driver";

// The driver's state belongs to the process, not to an engine.
std::weak_ptr<const GlContext> openContext;

SdlSubsystem startVideo(bool isOffscreen) {
    // Drops the override that an earlier offscreen context may have left, or a later visible
    // window would start offscreen too.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    }
    return {SDL_INIT_VIDEO, isOffscreen ? kNoGl : kNoDisplay};
}

/// Without a display SDL falls back, unasked, to a driver whose windows nobody can see.
bool fellBackToHiddenDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint that is set means that the driver was asked for, by startVideo or through the
    // environment, so only an unset one counts as a fallback.
    return (driver == kOffscreenDriver || driver == "dummy" || driver == "evdev") &&
           SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

SDL_Window* createWindow(const WindowSettings& settings) {
    if (fellBackToHiddenDriver()) {
        throw DeviceError(std::string(kNoDisplay) + ".");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 manner =
        settings.isOffscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* const window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, SDL_WINDOW_OPENGL | manner);
    if (window == nullptr) {
        throwSdlError(kNoGl);
    }
    return window;
}

} // namespace

std::shared_ptr<GlContext> GlContext::open(const WindowSettings& settings) {
    if (!openContext.expired()) {
        throw InvalidOperationError("A window is open already.");
    }
    std::shared_ptr<GlContext> context(new GlContext(settings));
    // Reached only if the constructor did not throw, so a failed attempt does not block the next.
    openContext = context;
    return context;
}

std::weak_ptr<const GlContext> GlContext::current() {
    return openContext;
}

GlContext::GlContext(const WindowSettings& settings)
    : m_video(startVideo(settings.isOffscreen)),
      m_window(createWindow(settings), &SDL_DestroyWindow),
      m_context(SDL_GL_CreateContext(m_window.get()), &SDL_GL_DeleteContext) {
    // An earlier call could find no driver libraries to keep. Before the check, it covers a failed
    // attempt as well.
    keepDriverLoaded();
    if (!m_context) {
        throwSdlError(kNoGl);
    }
    SDL_GL_SetSwapInterval(1);
}

GlContext::Size GlContext::sizeInPixels() const {
    Size size;
    SDL_GL_GetDrawableSize(m_window.get(), &size.width, &size.height);
    return size;
}

} // namespace zel::desktop
