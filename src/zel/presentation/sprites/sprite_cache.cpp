#include "zel/presentation/sprites/sprite_cache.h"

#include "zel/base/numbers.h"
#include "zel/base/ordered_map.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/presentation/atlas/texture_2d_array_atlas_manager.h"

namespace zel {
namespace {

using Atlas = Texture2DArrayAtlasManager;

/// By instance id, which no later sprite can share.
EngineLocal<OrderedMap<int, CachedSpriteData>> dataBySprite;

/// Where a pixel coordinate of a texture lies within the stretch of the layer that it was given.
float toLayer(float pixel, int texturePixels, float start, float length) {
    const float place = start + length * math::clamp01(pixel / toFloat(texturePixels));
    return math::clamp(place, start, start + length);
}

Vector4 ComputeNewUvFromTextureRect(const Rect& pixels, const Texture& texture,
                                    const Rect& placed) {
    const float left = toLayer(pixels.xMin(), texture.width(), placed.x, placed.width);
    const float right = toLayer(pixels.xMax(), texture.width(), placed.x, placed.width);
    const float bottom = toLayer(pixels.yMin(), texture.height(), placed.y, placed.height);
    const float top = toLayer(pixels.yMax(), texture.height(), placed.y, placed.height);
    return {right - left, top - bottom, left, bottom};
}

Vector4 ComputePivot(const Sprite& sprite) {
    const Vector2 size = sprite.textureRect().size();
    const Vector2 centre = size * 0.5F - (sprite.pivot() - sprite.textureRectOffset());
    return Vector4(size, centre) / sprite.pixelsPerUnit();
}

const CachedSpriteData* place(const Sprite& sprite) {
    // The atlas may grow, and its listeners may drop the sprite: read it first.
    const int id = sprite.instanceId();
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): it must outlive the sprite.
    const std::shared_ptr<Texture2D> texture = sprite.texture();
    const Rect pixels = sprite.textureRect();
    const Vector4 pivot = ComputePivot(sprite);

    const auto placement = Atlas::EnsurePlaced(texture);
    if (!placement) {
        return nullptr;
    }
    const Vector4 uv = ComputeNewUvFromTextureRect(pixels, *texture, placement->UvRect01);
    return &dataBySprite->set(id, {uv, pivot, placement->Layer, Atlas::AtlasVersion()});
}

} // namespace

const CachedSpriteData* SpriteCache::dataOf(const Sprite& sprite) {
    const CachedSpriteData* const known = dataBySprite->find(sprite.instanceId());
    return known != nullptr && known->Version == Atlas::AtlasVersion() ? known : place(sprite);
}

void SpriteCache::clear() {
    dataBySprite->clear();
}

} // namespace zel
