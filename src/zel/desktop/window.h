#pragma once

#include "zel/platform/graphics/textures/bitmap.h"

#include <memory>
#include <string>

namespace zel::desktop {

class GlContext;
class GlRenderer;

struct WindowSettings {
    std::string title = "Zel";
    int width = 540;
    int height = 960;
    /// Draws without showing anything, and needs no display.
    bool isOffscreen = false;
};

/// Shows what the engine draws and feeds it the player's input. There is one at a time; it may
/// outlive the engine, or go before it.
///
///     Window window({.title = "Sample"});
///     window.attach();
///     while (!engine.host().isQuitRequested) {
///         window.pumpEvents();
///         engine.step(deltaSeconds);
///         window.present();
///     }
class Window {
public:
    /// Throws `DeviceError` when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowSettings& settings = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Becomes the running engine's screen, and its clipboard unless offscreen. From then on an
    /// offscreen picture has whatever size the `Host` says.
    void attach();

    /// Between frames: sends the mouse, as one finger, and the keyboard to `Input`, and keeps the
    /// host's screen size current. Closing the window sets `Host::isQuitRequested`.
    void pumpEvents();

    /// Shows the frame that the engine drew last, and waits for the display if it can.
    void present();

    /// That same frame, opaque.
    [[nodiscard]] Bitmap capture() const;

    /// Writes `capture()` as a PNG file. Throws `IoError`.
    void saveFrame(const std::string& path) const;

private:
    void reportSize() const;

    WindowSettings m_settings;
    std::shared_ptr<GlContext> m_context;
    std::shared_ptr<GlRenderer> m_renderer;
};

} // namespace zel::desktop
