#pragma once

#include "zel/platform/graphics/textures/bitmap.h"
#include "zel/platform/graphics/textures/texture.h"

#include <vector>

namespace zel {

class Texture2D;

/// Layers of one size, filled by copying textures into them.
///
/// The array holds no pixels, only the copies that still show. A back end replays those it has not
/// seen on the GPU, so one that is attached late finds the same picture.
class Texture2DArray final : public Texture {
public:
    /// A whole texture, placed with its bottom left corner at (x, y) of a layer.
    struct Copy {
        std::shared_ptr<const Texture2D> source;
        int layer = 0;
        int x = 0;
        int y = 0;
        int width = 0; ///< The source's size when it was copied.
        int height = 0;
        std::uint64_t revision = 0; ///< The array's revision once this copy was made.
    };

    /// Throws `OutOfRangeError` for an impossible size or number of layers.
    Texture2DArray(int width, int height, int layerCount,
                   TextureFormat format = TextureFormat::RGBA32, bool isLinear = false);

    [[nodiscard]] int layerCount() const { return m_layerCount; }
    [[nodiscard]] TextureFormat format() const { return m_format; }
    [[nodiscard]] bool isLinear() const { return m_isLinear; }

    /// Throws `OutOfRangeError` unless the whole source lands inside the layer.
    void copyRegion(std::shared_ptr<const Texture2D> source, int layer, int x, int y);

    /// Repeats here the copies that make up a layer of another array, which may then go.
    void copyLayer(const Texture2DArray& source, int sourceLayer, int layer);

    /// The copies made after that revision, oldest first; all of them for 0.
    [[nodiscard]] std::span<const Copy> copiesSince(std::uint64_t revision) const;

    /// What a replay leaves at that place; transparent black where nothing was copied.
    [[nodiscard]] Pixel pixelAt(int layer, int x, int y) const;

private:
    void checkLayer(int layer) const;
    void record(Copy copy);

    int m_layerCount;
    TextureFormat m_format;
    bool m_isLinear;
    std::vector<Copy> m_copies;
};

} // namespace zel
