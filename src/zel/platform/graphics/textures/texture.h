#pragma once

#include "zel/base/enum.h"
#include "zel/platform/assets/asset.h"
#include "zel/platform/graphics/backend_resource.h"

namespace zel {

/// The format that a texture was authored in. Its pixels are held as RGBA8 whatever this says.
ZEL_ENUM(TextureFormat, RGBA32, RGB24, DXT1, DXT5, ETC2_RGBA8, ASTC_4x4, ASTC_5x5, ASTC_6x6,
         ASTC_8x8, ASTC_10x10, ASTC_12x12);
ZEL_ENUM(FilterMode, Point, Bilinear);
ZEL_ENUM(TextureWrapMode, Clamp, Repeat);

/// What a material can sample. Coordinates run from (0, 0) at the bottom left to (1, 1).
class Texture : public Asset, public BackendResource {
public:
    enum class Kind { Plain, Array, RenderTarget };

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }

    // Sampling. Changing these does not raise the revision.
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    int anisoLevel = 1;

protected:
    /// Throws `OutOfRangeError` for a size that no picture can have.
    Texture(Kind kind, int width, int height);

    void resize(int width, int height);

private:
    Kind m_kind;
    int m_width = 0;
    int m_height = 0;
};

} // namespace zel
