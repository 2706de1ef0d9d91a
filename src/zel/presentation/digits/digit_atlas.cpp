/*
 * Renders a fixed set of glyphs into one bitmap grid and can hand the resulting texture to a
 * digits component. For each glyph the painter looks for the largest size that fits its cell, then
 * writes the ink as colour and a widened copy of it as alpha. Cell order must follow
 * `OrderedGlyphs`, since a glyph's index alone decides its cell.
 */
#include "zel/presentation/digits/digit_atlas.h"

#include "zel/base/numbers.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/text/font.h"
#include "zel/presentation/digits/digit_glyph_map.h"
#include "zel/presentation/digits/gpu_floating_digits_anim.h"

#include <algorithm>

namespace zel {
namespace {

// Fractions of a cell. Texts are laid out as if a cell were one em; the outline fills the gaps
// that the smaller letters leave.
constexpr float kEm = 0.8F;
constexpr float kBaseline = 0.26F;
constexpr float kOutline = 0.045F;

/// Paints glyphs into the cells of a bitmap.
class CellPainter {
public:
    CellPainter(Bitmap& bitmap, int cellPixels)
        : m_bitmap(&bitmap),
          m_side(cellPixels),
          m_baseline(pixels(kBaseline)),
          m_outline(pixels(kOutline)) {
        buildPen();
    }

    /// (`left`, `bottom`) is the cell's corner.
    void paint(const Font& font, char16_t character, int left, int bottom) {
        // Stacked accents and deep tails shrink until they fit.
        for (int em = pixels(kEm); em > 0; --em) {
            const std::optional<GlyphBitmap> glyph = font.rasterise(character, em, FontStyle::Bold);
            if (!glyph) {
                return;
            }
            if (fits(*glyph)) {
                // Glyph rows run downward while bitmap rows run upward. `top` counts the rows
                // above the baseline, so the highest inked row is one less.
                paintInk(*glyph, left + (m_side - glyph->width) / 2,
                         bottom + m_baseline + glyph->top - 1);
                return;
            }
        }
    }

private:
    /// One pixel of the round pen that draws the outline.
    struct PenPixel {
        int x = 0;
        int y = 0;
        float strength = 0.0F;
    };

    [[nodiscard]] int pixels(float fraction) const {
        // A 96 pixel cell gives an em of 77, a baseline at 25 and an outline of 4.
        return roundToInt(toFloat(m_side) * fraction);
    }

    void buildPen() {
        for (int y = -m_outline; y <= m_outline; ++y) {
            for (int x = -m_outline; x <= m_outline; ++x) {
                // Strength fades over the last pixel of the radius. With an outline of 4, (4, 0)
                // is full, (3, 3) gets about 0.76, and (4, 3) gets 0 and is left out.
                const float depth = toFloat(m_outline + 1) - math::sqrt(toFloat(x * x + y * y));
                if (depth > 0.0F) {
                    m_pen.push_back({x, y, std::min(depth, 1.0F)});
                }
            }
        }
    }

    /// With its outline, and a clear pixel that keeps filtering off the neighbouring cells.
    [[nodiscard]] bool fits(const GlyphBitmap& glyph) const {
        // In a 96 pixel cell the margin is 5, so ink may be at most 86 wide. This also keeps the
        // pen in `paintPixel` inside the cell.
        const int margin = m_outline + 1;
        const int top = m_baseline + glyph.top;
        return glyph.width <= m_side - 2 * margin && top <= m_side - margin &&
               top - glyph.height >= margin;
    }

    void paintInk(const GlyphBitmap& glyph, int left, int topRow) {
        for (int row = 0; row < glyph.height; ++row) {
            for (int column = 0; column < glyph.width; ++column) {
                const std::uint8_t ink = glyph.coverage[row * glyph.width + column];
                if (ink != 0) {
                    paintPixel(left + column, topRow - row, ink);
                }
            }
        }
    }

    void paintPixel(int x, int y, std::uint8_t ink) {
        Pixel& pixel = m_bitmap->at(x, y);
        pixel.r = pixel.g = pixel.b = ink;
        for (const PenPixel& pen : m_pen) {
            std::uint8_t& alpha = m_bitmap->at(x + pen.x, y + pen.y).a;
            // Pen marks of neighbouring ink overlap, and taking the maximum keeps a faint one from
            // weakening a strong one.
            alpha = std::max(alpha, truncateToInt<std::uint8_t>(toFloat(ink) * pen.strength));
        }
    }

    Bitmap* m_bitmap;
    // Must stay declared before the baseline and outline, whose initialisers read it through
    // `pixels`.
    int m_side;
    int m_baseline;
    int m_outline;
    std::vector<PenPixel> m_pen;
};

} // namespace

DigitAtlas generateDigitAtlas(const Font& font, int cellPixels) {
    checkPictureSize(cellPixels, cellPixels);
    const std::u16string_view glyphs = DigitGlyphMap::OrderedGlyphs();
    const int columns = ceilToInt(math::sqrt(toFloat(glyphs.size())));
    // Integer division rounded up: 90 glyphs need 10 columns and 9 rows.
    const int rows = (countOf(glyphs) + columns - 1) / columns;

    Bitmap bitmap(columns * cellPixels, rows * cellPixels);
    CellPainter painter(bitmap, cellPixels);
    for (int index = 0; index < countOf(glyphs); ++index) {
        // Bitmap rows count from the bottom, so the row is flipped. In a 10 by 9 grid of 96 pixel
        // cells, index 12 lands at (192, 672).
        painter.paint(font, glyphs[index], index % columns * cellPixels,
                      (rows - 1 - index / columns) * cellPixels);
    }
    return {std::make_shared<Texture2D>(std::move(bitmap)), columns, rows};
}

void useGeneratedAtlas(GpuFloatingDigitsAnim& digits, const std::shared_ptr<Font>& font) {
    const DigitAtlas atlas = generateDigitAtlas(deref(font));
    // An existing material keeps its other settings and only changes its texture.
    if (!digits.InstancedMaterial) {
        digits.InstancedMaterial = Material::create(Shader::kDigits);
    }
    digits.InstancedMaterial->mainTexture(atlas.texture);
    digits.DigitAtlas = atlas.texture;
    digits.AtlasColumns = atlas.columns;
    digits.AtlasRows = atlas.rows;
    digits.MetricsFontAsset = font;
    // Called last, so that it sees texture, grid and font together.
    digits.onValidate();
}

} // namespace zel
