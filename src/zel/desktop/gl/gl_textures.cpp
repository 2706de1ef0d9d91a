/*
 * Binds the texture that a draw samples and keeps the driver's copies up to date. A copy records
 * the revision it was filled from: upload refills a plain texture when that differs, and bindArray
 * replays what was copied into an array since. A render texture is bound through its surface and
 * needs no upload. A null texture, or one of the wrong kind, is replaced by a white pixel made in
 * the constructor.
 */
#include "zel/desktop/gl/gl_textures.h"

#include "zel/desktop/gl/gl_copy.h"
#include "zel/desktop/gl/gl_surface.h"
#include "zel/platform/graphics/textures/texture_2d.h"

#include <algorithm>

namespace zel::desktop {
namespace {

constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kClear{};

struct TextureCopy {
    [[nodiscard]] bool exists() const { return texture.exists(); }

    GlObject texture = GlObject::texture();
    // 0 means that nothing has been uploaded yet, so a copy made for a new context is filled from
    // the start.
    std::uint64_t revision = 0;
};

std::uint8_t scaled(std::uint8_t channel, std::uint8_t alpha) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100. Alpha
    // 255 leaves the channel as it is.
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

Pixel premultiplied(Pixel pixel) {
    return {scaled(pixel.r, pixel.a), scaled(pixel.g, pixel.a), scaled(pixel.b, pixel.a), pixel.a};
}

void setPixels(int width, int height, const Pixel* pixels) {
    // Defines the image afresh each time, so its size may differ from the last one.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void setSampling(GLenum target, FilterMode filterMode, TextureWrapMode wrapMode) {
    // Only level 0 exists, and the default minifying filter expects mipmaps, so without these
    // filters the texture would be incomplete.
    const GLint filter = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
}

void makePlain(const GlObject& texture, Pixel pixel) {
    glBindTexture(GL_TEXTURE_2D, texture.name());
    setPixels(1, 1, &pixel);
    setSampling(GL_TEXTURE_2D, FilterMode::Point, TextureWrapMode::Clamp);
}

/// Null until a camera has drawn into the texture.
const GlSurface* findSurface(const Texture& renderTexture) {
    // Looks without making a surface, as copyOf would. The cast relies on a render texture's state
    // being a GlSurface, which GlRenderer::surfaceOf puts there.
    const auto* const surface = static_cast<const GlSurface*>(renderTexture.backendState().get());
    return surface != nullptr && surface->exists() ? surface : nullptr;
}

} // namespace

GlTextures::GlTextures() {
    makePlain(m_white, kWhite);
    makePlain(m_clear, kClear);
    glBindTexture(GL_TEXTURE_2D_ARRAY, m_whiteArray.name());
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, 1, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &kWhite);
    setSampling(GL_TEXTURE_2D_ARRAY, FilterMode::Point, TextureWrapMode::Clamp);
}

void GlTextures::bind(const Texture* texture) {
    if (texture == nullptr || texture->kind() == Texture::Kind::Array) {
        glBindTexture(GL_TEXTURE_2D, m_white.name());
        return;
    }
    if (texture->kind() == Texture::Kind::Plain) {
        upload(static_cast<const Texture2D&>(*texture));
    } else {
        const GlSurface* const surface = findSurface(*texture);
        glBindTexture(GL_TEXTURE_2D, surface != nullptr ? surface->texture() : m_clear.name());
    }
    setSampling(GL_TEXTURE_2D, texture->filterMode, texture->wrapMode);
}

void GlTextures::bindArray(const Texture* texture) {
    if (texture == nullptr || texture->kind() != Texture::Kind::Array) {
        glBindTexture(GL_TEXTURE_2D_ARRAY, m_whiteArray.name());
        return;
    }
    const auto& array = static_cast<const Texture2DArray&>(*texture);
    auto& held = copyOf<TextureCopy>(array);
    glBindTexture(GL_TEXTURE_2D_ARRAY, held.texture.name());
    // Storage made by glTexStorage3D cannot be resized, so it is made once, before the first
    // copies.
    if (held.revision == 0) {
        glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, array.width(), array.height(),
                       array.layerCount());
    }
    // The upload within replay binds only GL_TEXTURE_2D, so the array stays bound as the target of
    // the copies.
    for (const Texture2DArray::Copy& copy : array.copiesSince(held.revision)) {
        replay(copy);
    }
    held.revision = array.revision();
    setSampling(GL_TEXTURE_2D_ARRAY, array.filterMode, array.wrapMode);
}

GLuint GlTextures::upload(const Texture2D& texture) {
    auto& held = copyOf<TextureCopy>(texture);
    glBindTexture(GL_TEXTURE_2D, held.texture.name());
    if (held.revision != texture.revision()) {
        const std::span<const Pixel> pixels = texture.bitmap().pixels();
        // The buffer only grows. After a picture of 4096 pixels, one of 256 uses the first 256 and
        // leaves the rest unread.
        m_premultiplied.resize(std::max(m_premultiplied.size(), pixels.size()));
        std::transform(pixels.data(), pixels.data() + pixels.size(), m_premultiplied.data(),
                       premultiplied);
        setPixels(texture.width(), texture.height(), m_premultiplied.data());
        held.revision = texture.revision();
    }
    return held.texture.name();
}

void GlTextures::replay(const Texture2DArray::Copy& copy) {
    const Texture2D& source = *copy.source;
    // Asked before upload, which makes a copy and would turn the answer to true. A source that had
    // none loses it again below, so a picture used only in arrays does not take up the driver's
    // memory twice.
    const bool isDrawnByItself = source.backendState() != nullptr;
    const auto readFrom = [](GLuint texture) {
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture,
                               0);
    };
    // Reading has a binding of its own, so the surface that the pass draws into stays bound.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_copySource.name());
    readFrom(upload(source));
    // A copy 64 pixels wide from a source of 48 takes 48, as there is nothing to read beyond the
    // source.
    glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, copy.x, copy.y, copy.layer, 0, 0,
                        std::min(copy.width, source.width()),
                        std::min(copy.height, source.height()));
    readFrom(0);
    if (!isDrawnByItself) {
        source.backendState().reset();
    }
}

} // namespace zel::desktop
