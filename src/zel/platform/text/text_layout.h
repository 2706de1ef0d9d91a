#pragma once

#include "zel/base/rect.h"
#include "zel/platform/text/font_face.h"
#include "zel/platform/text/line_breaks.h"

#include <span>

namespace zel {

class Font;

/// A text as lines of glyphs: `shape` it when it changes, and `arrange` it when its box does.
/// It points into the font's faces, so the font must outlive its use. A warm one never allocates.
class TextLayout {
public:
    struct Line {
        std::size_t first = 0; ///< Its glyphs are [first, end), with the spaces that it ends in.
        std::size_t end = 0;
        float width = 0.0F; ///< Without those spaces.
        Vector2 origin{};   ///< The start of its baseline, with y up.
    };

    /// Chooses a face for every character, and turns the characters into glyphs.
    void shape(const Font& font, std::string_view text, FontStyle style);

    /// Breaks the shaped text into lines and places them in the box.
    void arrange(const TextStyle& style, const Rect& box);

    [[nodiscard]] std::span<const ShapedGlyph> glyphs() const { return m_glyphs; }
    [[nodiscard]] std::span<const ShapedGlyph> glyphsOf(const Line& line) const {
        return glyphs().subspan(line.first, line.end - line.first);
    }

    /// The lines of the last `arrange`. An empty text has one, which is empty.
    [[nodiscard]] std::span<const Line> lines() const { return m_lines; }

    /// The width of the widest line, and the height of them all.
    [[nodiscard]] Vector2 size() const { return m_size; }

    /// The line-high, widthless rectangle in front of the character with this code point index.
    [[nodiscard]] Rect caretAt(std::size_t character) const;

private:
    void decode(std::string_view text);
    void breakLines(float widthEm);
    [[nodiscard]] std::size_t endOfLine(std::size_t first, float widthEm) const;
    [[nodiscard]] LineBreak breakBefore(std::size_t glyph) const;
    [[nodiscard]] char32_t characterOf(std::size_t glyph) const;
    [[nodiscard]] float inkedWidth(std::size_t first, std::size_t end) const;

    std::u32string m_characters;
    std::vector<ShapedGlyph> m_glyphs; ///< A line feed is a glyph without a face.
    std::vector<Line> m_lines;
    float m_ascentEm = 0.0F;
    float m_lineHeightEm = 0.0F;
    float m_fontSize = 0.0F;
    Vector2 m_size{};
};

} // namespace zel
