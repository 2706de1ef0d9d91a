#pragma once

#include "zel/base/event.h"
#include "zel/base/rect.h"
#include "zel/platform/graphics/fwd.h"
#include "zel/platform/graphics/textures/texture.h"
#include "zel/presentation/atlas/atlas_allocator.h"

#include <span>

namespace zel {

/// The one texture array that all sprite actors are drawn from. A texture is copied into it whole
/// at its first use, and stays there. When no layer has room the array grows, up to a hard limit.
class Texture2DArrayAtlasManager {
public:
    struct AtlasPlacement {
        int Layer = 0;
        PixelRect RegionPixels;
        Rect UvRect01; ///< The same region as fractions of the layer.

        friend bool operator==(const AtlasPlacement&, const AtlasPlacement&) = default;
    };

    Texture2DArrayAtlasManager() = delete;

    /// What the last initialisation found; false before the first.
    [[nodiscard]] static bool IsSupported();
    [[nodiscard]] static bool IsInitialized() { return TextureArray() != nullptr; }
    [[nodiscard]] static const std::shared_ptr<Texture2DArray>& TextureArray();
    /// Rises with every initialisation, disposal, growth and reset of the placements.
    [[nodiscard]] static int AtlasVersion();

    /// The array and its layer count, from within the call that grew it or reset its placements.
    /// A growth makes a new array, in which every placement stays valid.
    [[nodiscard]] static Event<const std::shared_ptr<Texture2DArray>&, int>& TextureArrayChanged();

    /// With the stored size, layer count and colour space, and the format DXT5.
    static void InitializeIfNeeded();
    /// Leaves an existing array as it is. Where the device or the format rules one out, it warns.
    static void InitializeIfNeeded(int width, int height, int maxLayers, bool isLinear,
                                   TextureFormat textureFormat);
    /// Never below the layers that exist.
    static void SetLayerHardLimit(int maxLayerLimit);

    /// None without a texture, an array or room. One call grows the array at most once.
    static std::optional<AtlasPlacement> EnsurePlaced(const std::shared_ptr<Texture2D>& source);
    static void WarmupTextures(std::span<const std::shared_ptr<Texture2D>> textures);

    static void DisposeAtlas();
    /// Starts over with a new array like the last one.
    static void ResetAtlas();
    /// Frees all space of the present array.
    static void ResetPlacements();
};

} // namespace zel
