#include "zel/platform/graphics/textures/texture_2d.h"

#include "zel/base/errors.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/graphics/textures/image_codec.h"

namespace zel {
namespace {

struct SharedTextures {
    std::shared_ptr<Texture2D> white =
        std::make_shared<Texture2D>(Bitmap(1, 1, {255, 255, 255, 255}));
};

EngineLocal<SharedTextures> sharedTextures;

} // namespace

Texture2D::Texture2D(Bitmap bitmap, TextureFormat format)
    : Texture(Kind::Plain, bitmap.width(), bitmap.height()),
      m_bitmap(std::move(bitmap)),
      m_format(format) {}

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : Texture2D(Bitmap(width, height), format) {}

const std::shared_ptr<Texture2D>& Texture2D::whiteTexture() {
    return sharedTextures->white;
}

void Texture2D::bitmap(Bitmap bitmap) {
    resize(bitmap.width(), bitmap.height());
    m_bitmap = std::move(bitmap);
    markChanged();
}

std::span<Pixel> Texture2D::editRow(int y) {
    markChanged();
    return m_bitmap.row(y);
}

bool Texture2D::loadImage(ByteView file) {
    try {
        bitmap(decodeImage(file));
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

Bytes Texture2D::encodeToPng() const {
    return encodePng(m_bitmap);
}

} // namespace zel
