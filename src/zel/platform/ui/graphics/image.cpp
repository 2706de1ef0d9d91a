/*
 * Turns a sprite, or a plain rectangle, into quads for the canvas. `fillMesh` picks the way by
 * image type, and all but sliced sprites end in `addCropped`, which stretches the sprite over one
 * rectangle and keeps what lies in another. Tiling calls it once a tile, with the whole area as
 * the window; filling narrows the window instead. The override, where set, takes the sprite's
 * place throughout.
 */
#include "zel/platform/ui/graphics/image.h"

#include "zel/base/numbers.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/ui/canvas.h"

#include <glm/common.hpp>

namespace zel {
namespace {

constexpr float kUsualPixelsPerUnit = 100.0F;

/// Tiles that would be more than this to a side are enlarged.
constexpr float kMostTilesPerSide = 128.0F;

/// The part of `outer` that `inner` covers when it is given in fractions of it.
Rect partOf(const Rect& outer, Vector2 innerMin, Vector2 innerMax) {
    // Fractions run from the lower corner: 0.25 to 0.75 of a span from 100 to 300 is 150 to 250.
    return Rect::fromCorners(outer.min() + outer.size() * innerMin,
                             outer.min() + outer.size() * innerMax);
}

/// What is left of the area once the sprite's trimmed margins are taken off.
Rect trimmedArea(const Sprite& sprite, const Rect& area) {
    // A 100-pixel frame with 50 pixels left after an offset of 10 covers fractions 0.1 to 0.6 of
    // the area.
    const Vector2 frame = sprite.rect().size();
    const Vector2 offset = sprite.textureRectOffset();
    return partOf(area, offset / frame, (offset + sprite.textureRect().size()) / frame);
}

} // namespace

void Image::fillAmount(float amount) {
    // NaN fails the comparison and becomes 0, where a bare clamp might let it through.
    change(m_fillAmount, amount > 0.0F ? math::clamp01(amount) : 0.0F);
}

float Image::pixelsPerUnit() const {
    const Ref<Canvas> holder = canvas();
    return (shownSprite() ? shownSprite()->pixelsPerUnit() : kUsualPixelsPerUnit) /
           (holder ? holder->rootCanvas().referencePixelsPerUnit() : kUsualPixelsPerUnit);
}

std::shared_ptr<Texture> Image::mainTexture() const {
    return shownSprite() ? shownSprite()->texture() : nullptr;
}

void Image::savedFields(SavedFields& fields) {
    // The override is not among the fields, so only the underlying sprite is saved.
    Graphic::savedFields(fields);
    fields("sprite", m_sprite);
    fields("imageType", m_type);
    fields("fillOrigin", m_fillOrigin);
    fields("fillAmount", m_fillAmount);
    fields.expect(m_fillAmount >= 0.0F && m_fillAmount <= 1.0F, "fillAmount must lie in [0, 1]");
}

Action<Vector4> Image::animatedProperty(std::string_view name) {
    if (name == "fillAmount") {
        // Goes through the setter, so animated values are limited too. The action holds `this` and
        // must not outlive the image.
        return [this](Vector4 value) { fillAmount(value.x); };
    }
    return Graphic::animatedProperty(name);
}

void Image::fillMesh(Mesh& mesh, const Rect& area, const Canvas& /*root*/) {
    if (m_type == ImageType::Sliced && shownSprite()) {
        shownSprite()->appendSliced(mesh, area, 1.0F / pixelsPerUnit(), color());
    } else if (m_type == ImageType::Tiled && shownSprite()) {
        addTiles(mesh, area);
    } else {
        // Sliced and tiled images without a sprite also end here, as one plain quad.
        addCropped(mesh, area, m_type == ImageType::Filled ? filledPartOf(area) : area);
    }
}

void Image::addCropped(Mesh& mesh, const Rect& area, const Rect& window) const {
    const Sprite* const sprite = shownSprite().get();
    // The fill is measured on the untrimmed area: with a fifth trimmed off the left, a fill of 0.1
    // from the left draws nothing.
    const Rect whole = sprite != nullptr ? trimmedArea(*sprite, area) : area;
    const Vector2 min = glm::max(whole.min(), window.min());
    const Vector2 max = glm::min(whole.max(), window.max());
    // An empty overlap adds no quad. Passing this test also means that `whole` has a size above
    // zero, so the divisions below are sound.
    if (min.x < max.x && min.y < max.y) {
        const Rect uv = sprite != nullptr ? sprite->uvRect() : Rect{0.0F, 0.0F, 1.0F, 1.0F};
        mesh.addQuad(
            Rect::fromCorners(min, max),
            partOf(uv, (min - whole.min()) / whole.size(), (max - whole.min()) / whole.size()),
            color());
    }
}

void Image::addTiles(Mesh& mesh, const Rect& area) const {
    // Needs a shown sprite. An area 1000 wide with tiles of 4 gets tiles of 7.8125, hence 128
    // columns.
    const Vector2 tile =
        glm::max(shownSprite()->rect().size() / pixelsPerUnit(), area.size() / kMostTilesPerSide);
    // Rounded up, so the last tile may stick out and is cropped: 100 over 32 gives four columns,
    // the last 4 wide.
    const int columns = ceilToInt(area.width / tile.x);
    const int rows = ceilToInt(area.height / tile.y);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vector2 corner = area.min() + tile * Vector2(column, row);
            addCropped(mesh, {corner.x, corner.y, tile.x, tile.y}, area);
        }
    }
}

Rect Image::filledPartOf(const Rect& area) const {
    switch (m_fillOrigin) {
    case FillOrigin::Right:
        return partOf(area, {1.0F - m_fillAmount, 0.0F}, {1.0F, 1.0F});
    case FillOrigin::Bottom:
        return partOf(area, {}, {1.0F, m_fillAmount});
    case FillOrigin::Top:
        return partOf(area, {0.0F, 1.0F - m_fillAmount}, {1.0F, 1.0F});
    case FillOrigin::Left:
        break;
    }
    return partOf(area, {}, {m_fillAmount, 1.0F});
}

} // namespace zel
