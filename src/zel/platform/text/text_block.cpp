/*
 * Keeps a text with its font and style and turns it into a mesh of textured quads. Shaping is the
 * cached stage, guarded by `m_isShaped`, while lines are arranged anew for the box on each
 * `layOut`. `fillMesh` lays out first and then takes glyphs from the font's atlas, replacing that
 * when it has no room. The setters only report a change, and updating the mesh is up to the
 * caller.
 */
#include "zel/platform/text/text_block.h"

#include "zel/base/numbers.h"
#include "zel/platform/graphics/meshes/mesh.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/text/font.h"
#include "zel/platform/text/glyph_atlas.h"

namespace zel {
namespace {

/// Larger text is drawn by magnifying glyphs of this size.
constexpr int kLargestPixelSize = 256;

} // namespace

bool TextBlock::setText(std::string_view text) {
    if (text == m_text) {
        return false;
    }
    m_text = text;
    m_isShaped = false;
    return true;
}

bool TextBlock::setFont(std::shared_ptr<Font> font) {
    if (font == m_font) {
        return false;
    }
    m_font = std::move(font);
    m_isShaped = false;
    return true;
}

bool TextBlock::setStyle(const TextStyle& style) {
    // Compares with the old style, so it has to come before the exchange. Shaped glyphs are in em,
    // so a new size, alignment or wrap needs no new shaping.
    m_isShaped = m_isShaped && style.fontStyle == m_style.fontStyle;
    return std::exchange(m_style, style) != style;
}

Font& TextBlock::usedFont() const {
    return m_font ? *m_font : *Font::defaultFont();
}

const TextLayout& TextBlock::layOut(const Rect& box) {
    if (!m_isShaped) {
        m_layout.shape(usedFont(), m_text, m_style.fontStyle);
        m_isShaped = true;
    }
    m_layout.arrange(m_style, box);
    return m_layout;
}

std::shared_ptr<Texture2D> TextBlock::fillMesh(Mesh& mesh, const Rect& box, float pixelsPerUnit,
                                               Color color) {
    mesh.clear();
    if (layOut(box).glyphs().empty() || m_style.fontSize <= 0.0F) {
        return nullptr;
    }
    // A font size of 2 at 200 pixels per unit asks for 400 and gets 256. The lower bound of 1
    // keeps `addGlyphs` from dividing by 0.
    const int pixelSize =
        math::clamp(roundToInt(m_style.fontSize * pixelsPerUnit), 1, kLargestPixelSize);
    Font& font = usedFont();
    // One text has one texture, so it moves as a whole to an atlas that has room for it.
    for (int side = GlyphAtlas::kUsualSide;
         !addGlyphs(mesh, font.atlas(), pixelSize, color) && side <= GlyphAtlas::kLargestSide;
         side *= 2) {
        // After the current atlas fails, empty ones of side 1024, 2048 and 4096 are tried in turn.
        // Quads added so far carry coordinates of the atlas being replaced, so they are dropped
        // before each new try.
        mesh.clear();
        font.replaceAtlas(side);
    }
    return font.atlas().texture();
}

bool TextBlock::addGlyphs(Mesh& mesh, GlyphAtlas& atlas, int pixelSize, Color color) const {
    // Scales glyph pixels back to local units, which also magnifies a glyph whose pixel size was
    // capped.
    const float unitsPerPixel = m_style.fontSize / toFloat(pixelSize);
    for (const TextLayout::Line& line : m_layout.lines()) {
        Vector2 pen = line.origin;
        for (const ShapedGlyph& glyph : m_layout.glyphsOf(line)) {
            // The offset shifts this glyph alone, while the pen moves on by the advance, even for
            // a glyph that has no face and leaves a gap.
            const Vector2 origin = pen + glyph.offset * m_style.fontSize;
            pen.x += glyph.advance * m_style.fontSize;
            if (glyph.face == nullptr) {
                continue;
            }
            const GlyphAtlas::Cell* const cell =
                atlas.cellOf({glyph.face, glyph.glyph, pixelSize, m_style.fontStyle});
            if (cell == nullptr) {
                // The mesh keeps the quads added up to here, so the caller has to clear it before
                // trying again.
                return false;
            }
            if (cell->area.width > 0.0F) {
                mesh.addQuad(Rect::fromCorners(origin + cell->area.min() * unitsPerPixel,
                                               origin + cell->area.max() * unitsPerPixel),
                             cell->uv, color);
            }
        }
    }
    return true;
}

void TextBlock::savedFields(SavedFields& fields) {
    fields("text", m_text);
    fields("font", m_font);
    fields("fontSize", m_style.fontSize);
    fields("fontStyle", m_style.fontStyle);
    fields("alignment", m_style.alignment);
    fields("lineSpacing", m_style.lineSpacing);
    fields("wrap", m_style.wrap);
    fields("truncate", m_style.truncate);
}

} // namespace zel
