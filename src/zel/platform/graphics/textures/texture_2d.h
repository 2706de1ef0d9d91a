#pragma once

#include "zel/platform/graphics/textures/bitmap.h"
#include "zel/platform/graphics/textures/texture.h"

namespace zel {

/// A picture whose pixels stay readable.
class Texture2D final : public Texture {
public:
    explicit Texture2D(Bitmap bitmap, TextureFormat format = TextureFormat::RGBA32);

    /// Transparent black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    /// One opaque white pixel, shared by the whole engine.
    [[nodiscard]] static const std::shared_ptr<Texture2D>& whiteTexture();

    [[nodiscard]] TextureFormat format() const { return m_format; }
    [[nodiscard]] const Bitmap& bitmap() const { return m_bitmap; }

    /// Replaces the picture, and with it the size.
    void bitmap(Bitmap bitmap);

    /// Row `y`, to be changed before the next frame is drawn.
    [[nodiscard]] std::span<Pixel> editRow(int y);

    /// Takes the picture of a PNG or JPEG file; false, with nothing changed, when it has none.
    bool loadImage(ByteView file);
    [[nodiscard]] Bytes encodeToPng() const;

private:
    Bitmap m_bitmap;
    TextureFormat m_format;
};

} // namespace zel
