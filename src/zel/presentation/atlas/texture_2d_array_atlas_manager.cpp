/*
 * Keeps one texture array and copies source textures into free regions of its layers.
 * `EnsurePlaced` looks a texture up by instance id, then tries the layers in order, and only when
 * all are full makes a larger array and tries again. The array, its allocators and the placement
 * table share one state and must change together: allocator i describes layer i, and each
 * placement names a region already taken from its allocator. Settings and event listeners outlive
 * a disposal, so a later initialisation can reuse them.
 */
#include "zel/presentation/atlas/texture_2d_array_atlas_manager.h"

#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/base/ordered_map.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/graphics/drawing/graphics.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/graphics/textures/texture_2d_array.h"
#include "zel/presentation/sprites/instanced_sprite_renderer.h"

#include <algorithm>

namespace zel {
namespace {

using AtlasPlacement = Texture2DArrayAtlasManager::AtlasPlacement;

constexpr int kLayerGrowthStep = 2;

struct AtlasState {
    Event<const std::shared_ptr<Texture2DArray>&, int> textureArrayChanged;
    bool isSupported = false;
    std::shared_ptr<Texture2DArray> textureArray;
    std::vector<AtlasAllocator> allocators; ///< One for each layer of the array.
    /// By instance id, which no later texture can share.
    OrderedMap<int, AtlasPlacement> textureTable;
    int width = 2048;
    int height = 2048;
    int maxLayers = 4;
    bool isLinear = true;
    int version = 0;
    TextureFormat textureFormat = TextureFormat::DXT5;
    int layerHardLimit = 16;
};

EngineLocal<AtlasState> atlas;

/// The side of a block in pixels; 1 for a format that is not ASTC.
int astcBlockSide(TextureFormat format) {
    switch (format) {
    case TextureFormat::ASTC_4x4:
        return 4;
    case TextureFormat::ASTC_5x5:
        return 5;
    case TextureFormat::ASTC_6x6:
        return 6;
    case TextureFormat::ASTC_8x8:
        return 8;
    case TextureFormat::ASTC_10x10:
        return 10;
    case TextureFormat::ASTC_12x12:
        return 12;
    default:
        return 1;
    }
}

bool checkSupport(int width, int height, TextureFormat format) {
    const Graphics::Capabilities& device = Graphics::capabilities();
    if (!device.supportsTextureArrays ||
        !(device.copiesTextures || device.copiesBetweenTextureTypes)) {
        EngineLog::warning(
            "Texture2DArrayAtlasManager: Texture2DArray is not supported on this platform.");
        return false;
    }
    const int block = astcBlockSide(format);
    // A layer must consist of whole blocks. A 2048 pixel side passes with blocks of 8 but fails
    // with blocks of 6, which leave a remainder of 2. Formats with a side of 1 pass at every size.
    if (width % block != 0 || height % block != 0) {
        EngineLog::warning(formatText("Texture2DArrayAtlasManager: 当前使用块压缩 {0}，建议 atlas "
                                      "尺寸({1}x{2}) 为 {3} 的倍数。",
                                      enumName(format), width, height, block));
        return false;
    }
    return true;
}

/// Makes a new array with that many layers current, and gives each new layer an allocator.
void createArray(int layerCount) {
    atlas->textureArray = std::make_shared<Texture2DArray>(atlas->width, atlas->height, layerCount,
                                                           atlas->textureFormat, atlas->isLinear);
    // When growing, `resize` appends allocators only for the added layers. The existing ones keep
    // their free lists, which still match the regions copied over from the old array.
    atlas->allocators.resize(layerCount, AtlasAllocator(atlas->width, atlas->height));
    atlas->maxLayers = layerCount;
    ++atlas->version;
}

void announceArray() {
    // A copy, since a listener may dispose of the atlas.
    const std::shared_ptr<Texture2DArray> array = atlas->textureArray;
    atlas->textureArrayChanged(array, atlas->maxLayers);
}

void growTo(int layerCount) {
    // This reference keeps the old array alive, because `createArray` replaces the current one
    // before the layers are copied.
    const std::shared_ptr<Texture2DArray> old = atlas->textureArray;
    createArray(layerCount);
    Texture2DArray& grown = *atlas->textureArray;
    grown.wrapMode = old->wrapMode;
    grown.filterMode = old->filterMode;
    grown.anisoLevel = old->anisoLevel;
    for (int layer = 0; layer < old->layerCount(); ++layer) {
        grown.copyLayer(*old, layer, layer);
    }
    // Announced last, so that listeners receive an array that already holds the old layers and
    // sampling settings.
    announceArray();
}

bool tryGrow() {
    const int limit = atlas->layerHardLimit;
    if (atlas->maxLayers >= limit) {
        EngineLog::warning(
            formatText("Texture2DArrayAtlasManager: 已达层数硬上限（{0}），无法再扩容。", limit));
        return false;
    }
    // The last step may be shorter: with a limit of 12, 10 layers become 12, and so do 11.
    const int layerCount = std::min(atlas->maxLayers + kLayerGrowthStep, limit);
    EngineLog::warning(formatText(
        "Texture2DArrayAtlasManager: 动态扩容 Texture2DArray 层数 {0} → {1}（硬上限：{2}）。",
        atlas->maxLayers, layerCount, limit));
    growTo(layerCount);
    return true;
}

Rect asFractionsOfLayer(const PixelRect& region) {
    // With a 2048 pixel side, 512 pixels become 0.25. Growth changes only the layer count, so
    // these fractions stay valid in the larger array.
    const auto fraction = [](int pixels, int whole) {
        return math::clamp01(toFloat(pixels) / toFloat(whole));
    };
    return {fraction(region.x, atlas->width), fraction(region.y, atlas->height),
            fraction(region.width, atlas->width), fraction(region.height, atlas->height)};
}

std::optional<AtlasPlacement> placeInFirstLayerWithRoom(const std::shared_ptr<Texture2D>& source) {
    // Earlier layers are tried first on each call, so small textures can still fill gaps there
    // after later layers have come into use.
    for (int layer = 0; layer < countOf(atlas->allocators); ++layer) {
        const auto region = atlas->allocators[layer].TryAllocate(source->width(), source->height());
        if (region) {
            atlas->textureArray->copyRegion(source, layer, region->x, region->y);
            return atlas->textureTable.set(source->instanceId(),
                                           {layer, *region, asFractionsOfLayer(*region)});
        }
    }
    return std::nullopt;
}

void forgetPlacements() {
    // The table must be emptied whenever regions are given up; otherwise `EnsurePlaced` would
    // return places that another texture may since have taken. The raised version lets holders of
    // a placement notice that it is out of date.
    atlas->textureTable.clear();
    ++atlas->version;
    InstancedSpriteRenderer::ClearSpriteCache();
}

} // namespace

bool Texture2DArrayAtlasManager::IsSupported() {
    return atlas->isSupported;
}

const std::shared_ptr<Texture2DArray>& Texture2DArrayAtlasManager::TextureArray() {
    return atlas->textureArray;
}

int Texture2DArrayAtlasManager::AtlasVersion() {
    return atlas->version;
}

Event<const std::shared_ptr<Texture2DArray>&, int>&
Texture2DArrayAtlasManager::TextureArrayChanged() {
    return atlas->textureArrayChanged;
}

void Texture2DArrayAtlasManager::InitializeIfNeeded() {
    InitializeIfNeeded(atlas->width, atlas->height, atlas->maxLayers, atlas->isLinear,
                       TextureFormat::DXT5);
}

void Texture2DArrayAtlasManager::InitializeIfNeeded(int width, int height, int maxLayers,
                                                    bool isLinear, TextureFormat textureFormat) {
    atlas->isSupported = checkSupport(width, height, textureFormat);
    if (!atlas->isSupported || IsInitialized()) {
        return;
    }
    atlas->width = std::max(width, 1);
    atlas->height = std::max(height, 1);
    atlas->isLinear = isLinear;
    atlas->textureFormat = textureFormat;
    createArray(std::max(maxLayers, 1));
    // The starting count wins over a lower limit: 20 layers under a limit of 16 raise the limit to
    // 20.
    atlas->layerHardLimit = std::max(atlas->layerHardLimit, atlas->maxLayers);
}

void Texture2DArrayAtlasManager::SetLayerHardLimit(int maxLayerLimit) {
    atlas->layerHardLimit = std::max(maxLayerLimit, 1);
    // Existing layers are never dropped. A limit of 4 set while 8 layers exist becomes 8, which
    // only stops further growth. Without an array the limit is stored as given.
    if (IsInitialized() && atlas->layerHardLimit < atlas->maxLayers) {
        EngineLog::warning(formatText("Texture2DArrayAtlasManager: 新的层数硬上限({0})"
                                      "小于当前层数({1})，将保留当前层数作为硬上限。",
                                      atlas->layerHardLimit, atlas->maxLayers));
        atlas->layerHardLimit = atlas->maxLayers;
    }
}

std::optional<AtlasPlacement>
Texture2DArrayAtlasManager::EnsurePlaced(const std::shared_ptr<Texture2D>& source) {
    if (!source || !IsInitialized()) {
        return std::nullopt;
    }
    // A known texture costs only this lookup. Its pixels are not copied again, so later changes to
    // the source do not reach the atlas while the placement lasts.
    if (const AtlasPlacement* const known = atlas->textureTable.find(source->instanceId())) {
        return *known;
    }
    if (const auto placement = placeInFirstLayerWithRoom(source)) {
        return placement;
    }
    // An added layer is empty, so it has room for a texture no larger than the layer itself.
    return tryGrow() ? placeInFirstLayerWithRoom(source) : std::nullopt;
}

void Texture2DArrayAtlasManager::WarmupTextures(
    std::span<const std::shared_ptr<Texture2D>> textures) {
    for (const std::shared_ptr<Texture2D>& texture : textures) {
        // Null entries are passed over, and results are dropped because the table keeps them. Each
        // call may grow the array, so one list can fire the event several times.
        EnsurePlaced(texture);
    }
}

void Texture2DArrayAtlasManager::DisposeAtlas() {
    // The stored size, format, layer count and hard limit stay untouched, and no listener is told.
    atlas->textureArray = nullptr;
    atlas->allocators.clear();
    forgetPlacements();
}

void Texture2DArrayAtlasManager::ResetAtlas() {
    DisposeAtlas();
    // The stored layer count includes past growth: an atlas begun with 6 layers and grown to 8
    // restarts with 8.
    InitializeIfNeeded(atlas->width, atlas->height, atlas->maxLayers, atlas->isLinear,
                       atlas->textureFormat);
}

void Texture2DArrayAtlasManager::ResetPlacements() {
    for (AtlasAllocator& allocator : atlas->allocators) {
        allocator.Reset();
    }
    forgetPlacements();
    // Comes after the table is cleared, so a listener can place textures afresh at once. Without
    // an array, listeners receive null.
    announceArray();
}

} // namespace zel
