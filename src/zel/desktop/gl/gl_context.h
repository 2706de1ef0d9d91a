#pragma once

#include "zel/desktop/sdl_subsystem.h"

#include <memory>

struct SDL_Window;

namespace zel::desktop {

struct WindowSettings;

/// An SDL window and its OpenGL ES 3.0 context, which stays current for as long as it exists.
class GlContext {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    /// Throws `DeviceError`, or `InvalidOperationError` while another context exists.
    [[nodiscard]] static std::shared_ptr<GlContext> open(const WindowSettings& settings);

    /// Expires with the context, and all of the driver's objects with it.
    [[nodiscard]] static std::weak_ptr<const GlContext> current();

    [[nodiscard]] SDL_Window& window() const { return *m_window; }

    /// On a dense display there are several pixels to each of the units that events use.
    [[nodiscard]] Size sizeInPixels() const;

private:
    explicit GlContext(const WindowSettings& settings);

    SdlSubsystem m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
};

} // namespace zel::desktop
