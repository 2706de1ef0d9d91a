#pragma once

#include "zel/base/vector.h"
#include "zel/platform/graphics/fwd.h"

#include <memory>

namespace zel {

/// What the actors' shader needs to draw one sprite out of the atlas.
struct CachedSpriteData {
    Vector4 NewUv{}; ///< Its rectangle in the layer, from 0 to 1: width, height, left, bottom.
    /// In world units: the quad's width and height, then its centre as seen from the pivot.
    Vector4 PivotMeters{};
    int Layer = 0;
    int Version = 0; ///< The atlas's, when this was worked out.
};

/// The data of each sprite that has been shown, shared by all actors.
class SpriteCache {
public:
    SpriteCache() = delete;

    /// Puts the sprite's texture into the atlas if need be; null when it does not fit.
    /// The data is valid until the next call.
    [[nodiscard]] static const CachedSpriteData* dataOf(const Sprite& sprite);
    static void clear();
};

} // namespace zel
