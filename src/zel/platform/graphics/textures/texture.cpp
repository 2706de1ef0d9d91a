/*
 * Holds a texture's kind and size; the constructor also goes through `resize`, which checks both
 * sides before changing either.
 */
#include "zel/platform/graphics/textures/texture.h"

#include "zel/platform/graphics/textures/bitmap.h"

namespace zel {

Texture::Texture(Kind kind, int width, int height) : m_kind(kind) {
    resize(width, height);
}

void Texture::resize(int width, int height) {
    checkPictureSize(width, height);
    m_width = width;
    m_height = height;
}

} // namespace zel
