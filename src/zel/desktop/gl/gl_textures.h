#pragma once

#include "zel/desktop/gl/gl_object.h"
#include "zel/platform/graphics/fwd.h"
#include "zel/platform/graphics/textures/texture_2d_array.h"

#include <vector>

namespace zel::desktop {

/// Keeps the driver's copies of textures up to date. All of them hold premultiplied alpha, so
/// that filtering never drags the colour of a clear pixel into an edge.
class GlTextures {
public:
    GlTextures();

    /// For a `sampler2D`. Null and arrays show as white, a render texture never drawn as clear.
    void bind(const Texture* texture);

    /// For a `sampler2DArray`. Anything but an array shows as white.
    void bindArray(const Texture* texture);

private:
    /// Binds the copy, and returns its name.
    GLuint upload(const Texture2D& texture);
    void replay(const Texture2DArray::Copy& copy);

    GlObject m_white = GlObject::texture();
    GlObject m_clear = GlObject::texture();
    GlObject m_whiteArray = GlObject::texture();
    GlObject m_copySource = GlObject::framebuffer();
    std::vector<Pixel> m_premultiplied;
};

} // namespace zel::desktop
