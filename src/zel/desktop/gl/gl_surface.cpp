/*
 * Owns an offscreen picture and moves it to the window or into memory. The constructor gives the
 * texture and the renderbuffer their storage, attaches both to the framebuffer and clears the
 * colour; bind() later aims draws at it again. copyToWindow and readOpaque read through the
 * separate read binding. copyToWindow also leaves the window as the draw target, so a surface must
 * be bound before further offscreen draws.
 */
#include "zel/desktop/gl/gl_surface.h"

#include "zel/base/format.h"
#include "zel/desktop/device_error.h"

#include <array>

namespace zel::desktop {

GlSurface::GlSurface(int width, int height) : m_width(width), m_height(height) {
    glBindTexture(GL_TEXTURE_2D, m_pixels.name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil.name());
    // Not every device can draw with a stencil that has no depth beside it.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);

    bind();
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture(), 0);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              m_stencil.name());
    if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw DeviceError(
            formatText("The graphics device cannot draw {0} x {1} pixels.", width, height));
    }
    // The clear obeys the scissor test, which an earlier draw may have left on. The stencil is not
    // cleared here; GlRenderer does that before it draws shapes.
    glDisable(GL_SCISSOR_TEST);
    glClearBufferfv(GL_COLOR, 0, std::array<GLfloat, 4>().data());
}

void GlSurface::bind() const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer.name());
    glViewport(0, 0, m_width, m_height);
}

void GlSurface::copyToWindow(int windowWidth, int windowHeight) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer.name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
}

Bitmap GlSurface::readOpaque() const {
    Bitmap picture(m_width, m_height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer.name());
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    checkDriver();
    for (Pixel& pixel : picture.pixels()) {
        // The colours are premultiplied, so they already are what black behind them would show,
        // and only the alpha has to change.
        pixel.a = 255;
    }
    return picture;
}

} // namespace zel::desktop
