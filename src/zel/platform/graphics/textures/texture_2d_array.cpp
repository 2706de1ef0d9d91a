#include "zel/platform/graphics/textures/texture_2d_array.h"

#include "zel/base/errors.h"
#include "zel/platform/graphics/textures/texture_2d.h"

#include <algorithm>

namespace zel {
namespace {

/// The most that graphics devices offer.
constexpr int kMostLayers = 2048;

bool covers(const Texture2DArray::Copy& upper, const Texture2DArray::Copy& lower) {
    return upper.layer == lower.layer && upper.x <= lower.x && upper.y <= lower.y &&
           lower.x - upper.x <= upper.width - lower.width &&
           lower.y - upper.y <= upper.height - lower.height;
}

} // namespace

Texture2DArray::Texture2DArray(int width, int height, int layerCount, TextureFormat format,
                               bool isLinear)
    : Texture(Kind::Array, width, height),
      m_layerCount(layerCount),
      m_format(format),
      m_isLinear(isLinear) {
    if (layerCount < 1 || layerCount > kMostLayers) {
        throw OutOfRangeError("A texture array has from 1 to 2048 layers.");
    }
}

void Texture2DArray::copyRegion(std::shared_ptr<const Texture2D> source, int layer, int x, int y) {
    const int sourceWidth = deref(source).width();
    const int sourceHeight = source->height();
    record({std::move(source), layer, x, y, sourceWidth, sourceHeight});
}

void Texture2DArray::copyLayer(const Texture2DArray& source, int sourceLayer, int layer) {
    source.checkLayer(sourceLayer);
    checkLayer(layer);
    // A snapshot, because the source may be this array.
    for (Copy& copy : std::vector(source.m_copies)) {
        if (copy.layer == sourceLayer) {
            copy.layer = layer;
            record(std::move(copy));
        }
    }
}

std::span<const Texture2DArray::Copy> Texture2DArray::copiesSince(std::uint64_t revision) const {
    return {std::ranges::upper_bound(m_copies, revision, {}, &Copy::revision), m_copies.end()};
}

Pixel Texture2DArray::pixelAt(int layer, int x, int y) const {
    const Copy place{.layer = layer, .x = x, .y = y, .width = 1, .height = 1};
    const auto copy = std::find_if(m_copies.rbegin(), m_copies.rend(),
                                   [&](const Copy& made) { return covers(made, place); });
    return copy == m_copies.rend() ? Pixel() : copy->source->bitmap().at(x - copy->x, y - copy->y);
}

void Texture2DArray::checkLayer(int layer) const {
    if (layer < 0 || layer >= m_layerCount) {
        throwIndexOutOfRange(layer, m_layerCount);
    }
}

void Texture2DArray::record(Copy copy) {
    checkLayer(copy.layer);
    if (!covers({.layer = copy.layer, .width = width(), .height = height()}, copy)) {
        throw OutOfRangeError("The copied texture does not fit into the layer there.");
    }
    std::erase_if(m_copies, [&](const Copy& earlier) { return covers(copy, earlier); });
    markChanged();
    copy.revision = revision();
    m_copies.push_back(std::move(copy));
}

} // namespace zel
