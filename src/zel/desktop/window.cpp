/*
 * Joins an OpenGL context and its renderer to the running engine. The renderer draws into a
 * picture of its own, which is copied to the window on presenting and can be read back without
 * one. Attaching publishes the renderer, screen size and clipboard functions, and destruction
 * takes them back.
 */
#include "zel/desktop/window.h"

#include "zel/desktop/gl/gl_context.h"
#include "zel/desktop/gl/gl_renderer.h"
#include "zel/platform/device/quality_settings.h"
#include "zel/platform/engine/engine.h"
#include "zel/platform/graphics/drawing/graphics.h"
#include "zel/platform/graphics/textures/image_codec.h"
#include "zel/platform/storage/files.h"

#include <SDL.h>

#include <algorithm>

namespace zel::desktop {
namespace {

void writeClipboard(std::string_view text) {
    SDL_SetClipboardText(std::string(text).c_str());
}

std::string readClipboard() {
    // SDL allocates the text, so it has to be released with `SDL_free`.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

} // namespace

Window::Window(const WindowSettings& settings) : m_settings(settings) {
    // Checked before the context opens, so a bad size fails before any window exists.
    checkPictureSize(settings.width, settings.height);
    m_context = GlContext::open(settings);
    m_renderer = std::make_shared<GlRenderer>(m_context, settings.width, settings.height);
}

Window::~Window() {
    // The engine may be gone, or another backend may have taken over. In either case there is
    // nothing of this window's left to withdraw.
    if (!Engine::exists() || Graphics::backend() != m_renderer) {
        return;
    }
    Graphics::backend(nullptr);
    if (!m_settings.isOffscreen) {
        Host::current().writeClipboard = {};
        Host::current().readClipboard = {};
    }
}

void Window::attach() {
    Graphics::backend(m_renderer);
    reportSize();
    if (!m_settings.isOffscreen) {
        // Reads back the interval in force, which can differ from the one asked for.
        QualitySettings::verticalSyncCount() = SDL_GL_GetSwapInterval();
        Host::current().writeClipboard = &writeClipboard;
        Host::current().readClipboard = &readClipboard;
    }
}

void Window::reportSize() const {
    const auto [width, height] = m_settings.isOffscreen
                                     ? GlContext::Size{m_settings.width, m_settings.height}
                                     : m_context->sizeInPixels();
    // A size of 0 is reported as 1, so the host's screen is never empty.
    Host::current().screenWidth = std::max(width, 1);
    Host::current().screenHeight = std::max(height, 1);
}

void Window::present() {
    if (!m_settings.isOffscreen) {
        const auto [width, height] = m_context->sizeInPixels();
        // The window's size is asked for on each frame, so the copy follows a resize. It has to
        // come before the swap, which shows what was copied.
        m_renderer->screen().copyToWindow(width, height);
        SDL_GL_SwapWindow(&m_context->window());
    }
}

Bitmap Window::capture() const {
    return m_renderer->screen().readOpaque();
}

void Window::saveFrame(const std::string& path) const {
    files::writeAtomically(path, encodePng(capture()));
}

} // namespace zel::desktop
