/*
 * Packs glyph bitmaps into one texture and remembers where each went. For a new key, `cellOf`
 * rasterises the glyph, gets a place from `rowWithRoom`, paints it and records the cell. Rows
 * stack upwards from y 0 and fill from the left, and their space is not given back, so a caller
 * that gets null has to turn to another atlas.
 */
#include "zel/platform/text/glyph_atlas.h"

#include "zel/base/numbers.h"
#include "zel/platform/graphics/textures/texture_2d.h"

namespace zel {
namespace {

/// A clear border lets filtering fade a glyph's edge out without reaching its neighbour.
constexpr int kBorder = 1;

/// Rows come in steps of this many pixels, so that glyphs of similar height share one.
constexpr int kRowStep = 8;

/// White even where it is clear, because filtering mixes that colour into the edges.
constexpr Pixel kClearWhite{255, 255, 255, 0};

} // namespace

std::size_t GlyphAtlas::Key::hash() const {
    return Hash()(face) ^ (Hash()(glyph) << 12U) ^ (Hash()(pixelSize) << 2U) ^ Hash()(style);
}

GlyphAtlas::GlyphAtlas(int side)
    : m_texture(std::make_shared<Texture2D>(Bitmap(side, side, kClearWhite))) {}

const GlyphAtlas::Cell* GlyphAtlas::cellOf(const Key& key) {
    if (const Cell* const known = m_cells.find(key)) {
        return known;
    }
    const GlyphBitmap bitmap = key.face->rasterise(key.glyph, key.pixelSize, key.style);
    if (bitmap.coverage.empty()) {
        // Recorded as an empty cell, so that a blank or undrawable glyph is not rasterised at each
        // use.
        return &m_cells.set(key, {});
    }
    const int width = bitmap.width + 2 * kBorder;
    const int height = bitmap.height + 2 * kBorder;
    Row* const row = rowWithRoom(width, height);
    if (row == nullptr) {
        return nullptr;
    }
    const int left = std::exchange(row->usedWidth, row->usedWidth + width);
    paint(bitmap, left + kBorder, row->y + kBorder);

    const float side = toFloat(m_texture->width());
    // Includes the border on all sides. A bitmap 10 wide and 12 high with `left` 1 and `top` 9
    // gives x 0, y 9 + 1 - 14 = -4, width 12 and height 14.
    const Rect area{toFloat(bitmap.left - kBorder), toFloat(bitmap.top + kBorder - height),
                    toFloat(width), toFloat(height)};
    const Rect uv{toFloat(left) / side, toFloat(row->y) / side, area.width / side,
                  area.height / side};
    return &m_cells.set(key, {area, uv});
}

GlyphAtlas::Row* GlyphAtlas::rowWithRoom(int width, int height) {
    const int side = m_texture->width();
    // Rounds up to a whole step: 16 stays 16, and 17 becomes 24.
    const int rowHeight = (height + kRowStep - 1) / kRowStep * kRowStep;
    for (Row& row : m_rows) {
        if (row.height == rowHeight && row.usedWidth + width <= side) {
            return &row;
        }
    }
    const int y = m_rows.empty() ? 0 : m_rows.back().y + m_rows.back().height;
    if (width > side || y + rowHeight > side) {
        return nullptr;
    }
    return &m_rows.emplace_back(Row{.y = y, .height = rowHeight});
}

void GlyphAtlas::paint(const GlyphBitmap& bitmap, int left, int bottom) {
    auto coverage = bitmap.coverage.begin();
    // Coverage starts with the top row while y counts upwards, so the rows are written from the
    // highest down. Only alpha changes, which keeps the colour white.
    for (int y = bottom + bitmap.height - 1; y >= bottom; --y) {
        for (Pixel& pixel : m_texture->editRow(y).subspan(static_cast<std::size_t>(left),
                                                          static_cast<std::size_t>(bitmap.width))) {
            pixel.a = *coverage++;
        }
    }
}

} // namespace zel
