#pragma once

#include "zel/base/bytes.h"
#include "zel/platform/text/text_style.h"

#include <memory>
#include <string>

namespace zel {

class FontFace;

/// The ink and the advance of a glyph, measured from the pen on the baseline, with y up.
struct GlyphMetrics {
    float horizontalAdvance = 0.0F;
    float horizontalBearingX = 0.0F; ///< To the left edge of the ink.
    float horizontalBearingY = 0.0F; ///< To its upper edge.
    float width = 0.0F;
    float height = 0.0F;
};

/// A rasterised glyph, in pixels. That of a blank character has only an advance.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0; ///< From the pen to the first column.
    int top = 0;  ///< From the baseline up to the upper edge.
    float advance = 0.0F;
    Bytes coverage; ///< One byte per pixel, the top row first.
};

/// One glyph of a shaped text, in em.
struct ShapedGlyph {
    FontFace* face = nullptr;
    std::uint32_t glyph = 0;
    std::uint32_t character = 0; ///< The index of the first character of its cluster.
    float advance = 0.0F;
    Vector2 offset{};
};

/// One typeface of a TrueType or OpenType file. Lengths are in em, and nothing is hinted, so a
/// text has the same proportions at every size. Bold and italic are derived from the outlines.
class FontFace {
public:
    /// Maps the file. `index` chooses within a collection. Throws `IoError` or `FormatError`.
    FontFace(const std::string& path, int index);

    /// Copies the contents of a font file. Throws `FormatError`.
    explicit FontFace(ByteView contents);

    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    /// 0, the glyph of the replacement box, when the face lacks the character.
    [[nodiscard]] std::uint32_t glyphOf(char32_t character) const;

    /// Both are positive: the distances from the baseline to the top and the bottom of a line.
    [[nodiscard]] float ascent() const;
    [[nodiscard]] float descent() const;

    /// In units of which the em has `emSize`.
    [[nodiscard]] GlyphMetrics metricsOf(std::uint32_t glyph, float emSize) const;

    /// Appends the glyphs of `text[first, first + count)`, a left-to-right run in one script.
    void shape(std::u32string_view text, std::size_t first, std::size_t count, FontStyle style,
               std::vector<ShapedGlyph>& glyphs);

    /// Empty for a glyph that cannot be drawn. `pixelSize` is the em in pixels.
    [[nodiscard]] GlyphBitmap rasterise(std::uint32_t glyph, int pixelSize, FontStyle style);

    /// A number for the character's script; 0 for digits, marks and others that belong to any.
    [[nodiscard]] static std::uint32_t scriptOf(char32_t character);

    /// Whether the character is an accent or another sign that attaches to the one before it.
    [[nodiscard]] static bool isMark(char32_t character);

private:
    struct Handles;

    void openFace(int index);
    [[nodiscard]] float toEm(int fontUnits) const;

    std::unique_ptr<Handles> m_handles;
};

} // namespace zel
