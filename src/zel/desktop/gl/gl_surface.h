#pragma once

#include "zel/desktop/gl/gl_object.h"
#include "zel/platform/graphics/textures/bitmap.h"

namespace zel::desktop {

/// Something to draw into: premultiplied RGBA8 pixels, clear at first, and a stencil for masks.
class GlSurface {
public:
    /// Leaves it bound. Throws `DeviceError` for a size that the device cannot draw into.
    GlSurface(int width, int height);

    [[nodiscard]] bool exists() const { return m_pixels.exists(); }
    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] GLuint texture() const { return m_pixels.name(); }

    /// Directs the following draws at the whole of it.
    void bind() const;

    /// Stretches it over the window's back buffer, which has that size.
    void copyToWindow(int windowWidth, int windowHeight) const;

    /// As it looks over black.
    [[nodiscard]] Bitmap readOpaque() const;

private:
    GlObject m_pixels = GlObject::texture();
    GlObject m_stencil = GlObject::renderbuffer();
    GlObject m_framebuffer = GlObject::framebuffer();
    int m_width;
    int m_height;
};

} // namespace zel::desktop
