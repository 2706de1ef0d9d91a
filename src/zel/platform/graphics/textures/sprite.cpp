/*
 * Describes a rectangle of a texture and builds its geometry. The constructor checks the layout,
 * restores the untrimmed frame, turns the pivot into pixels and builds the one quad that plain
 * drawing shares. `appendSliced` instead cuts a given area and the texture rectangle along
 * matching lines and pairs up their cells.
 */
#include "zel/platform/graphics/textures/sprite.h"

#include "zel/base/errors.h"
#include "zel/base/numbers.h"
#include "zel/platform/graphics/textures/texture_2d.h"

#include <array>

namespace zel {
namespace {

Vector2 sizeOf(const Texture& texture) {
    return {toFloat(texture.width()), toFloat(texture.height())};
}

bool liesWithin(const Rect& rect, Vector2 size) {
    // Each comparison is false for NaN, so such a rectangle is rejected too.
    return rect.width > 0.0F && rect.height > 0.0F && rect.x >= 0.0F && rect.y >= 0.0F &&
           rect.xMax() <= size.x && rect.yMax() <= size.y;
}

Rect fullFrameOf(const Sprite::Layout& layout) {
    if (!layout.trim) {
        return layout.rect;
    }
    // A kept part at (100, 50) with an offset of (8, 4) belongs to a frame that starts at (92,
    // 46). That frame may reach beyond the texture; only the kept part is checked against it.
    const Vector2 corner = layout.rect.min() - layout.trim->offset;
    return {corner.x, corner.y, layout.trim->fullSize.x, layout.trim->fullSize.y};
}

/// The four lines that cut `area` into nine cells.
std::array<Vector2, 4> sliceLines(const Rect& area, Vector2 lowBorder, Vector2 highBorder) {
    for (int axis = 0; axis < 2; ++axis) {
        const float borders = lowBorder[axis] + highBorder[axis];
        if (borders > 0.0F && borders > area.size()[axis]) {
            // Shrinks both borders in proportion: 20 and 40 in an area 30 wide become 10 and 20.
            // The high one takes what is left, so the two inner lines meet.
            lowBorder[axis] *= area.size()[axis] / borders;
            highBorder[axis] = area.size()[axis] - lowBorder[axis];
        }
    }
    return {area.min(), area.min() + lowBorder, area.max() - highBorder, area.max()};
}

Rect cellOf(const std::array<Vector2, 4>& lines, std::size_t column, std::size_t row) {
    return Rect::fromCorners({lines[column].x, lines[row].y},
                             {lines[column + 1].x, lines[row + 1].y});
}

} // namespace

// `m_rect` must stay declared before `m_pivot`: members are initialised in that order, and the
// pivot is scaled by the full frame's size.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, const Layout& layout)
    : m_texture(std::move(texture)),
      m_textureRect(layout.rect),
      m_rect(fullFrameOf(layout)),
      m_pivot(layout.pivot * m_rect.size()),
      m_border(layout.border),
      m_pixelsPerUnit(layout.pixelsPerUnit) {
    if (!liesWithin(m_textureRect, sizeOf(deref(m_texture)))) {
        throw ArgumentError("A sprite's rectangle must lie inside its texture.");
    }
    // Written as a negation so that NaN fails as well.
    if (!(m_pixelsPerUnit > 0.0F)) {
        throw ArgumentError("A sprite's pixels per unit must be positive.");
    }
    // The trim offset keeps the kept part where it was in the full frame. Untrimmed, 100 x 50
    // pixels with a centred pivot and 100 pixels per unit give a quad from (-0.5, -0.25) to (0.5,
    // 0.25).
    const Vector2 corner = textureRectOffset() - m_pivot;
    m_mesh.addQuad(Rect::fromCorners(corner / m_pixelsPerUnit,
                                     (corner + m_textureRect.size()) / m_pixelsPerUnit),
                   uvRect());
}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture2D> texture, Vector2 pivot,
                                       float pixelsPerUnit) {
    // Measured first, because the next statement moves the texture away.
    const Rect whole = Rect::fromCorners({}, sizeOf(deref(texture)));
    return std::make_shared<Sprite>(std::move(texture),
                                    Layout{whole, pivot, pixelsPerUnit, {}, {}});
}

Rect Sprite::bounds() const {
    return Rect::fromCorners(-m_pivot / m_pixelsPerUnit,
                             (m_rect.size() - m_pivot) / m_pixelsPerUnit);
}

Rect Sprite::uvRect() const {
    const Vector2 size = sizeOf(*m_texture);
    return Rect::fromCorners(m_textureRect.min() / size, m_textureRect.max() / size);
}

void Sprite::appendSliced(Mesh& mesh, const Rect& area, float unitsPerPixel, Color color) const {
    const Vector2 low(m_border.x, m_border.y);
    const Vector2 high(m_border.z, m_border.w);
    const Vector2 textureSize = sizeOf(*m_texture);
    const auto lines = sliceLines(area, low * unitsPerPixel, high * unitsPerPixel);
    // Cut separately from the area, so borders that shrink there still show their whole picture,
    // only smaller.
    const auto uvLines = sliceLines(uvRect(), low / textureSize, high / textureSize);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell = cellOf(lines, column, row);
            // A border of zero leaves empty cells; without any borders just the middle cell
            // remains, as one quad.
            if (cell.width > 0.0F && cell.height > 0.0F) {
                mesh.addQuad(cell, cellOf(uvLines, column, row), color);
            }
        }
    }
}

} // namespace zel
