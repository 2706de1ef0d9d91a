/*
 * Sets a text in a box in two stages. Shaping decodes UTF-8, splits it into runs that one face can
 * set in one script, and collects the glyphs of each run; arranging breaks the glyphs into lines
 * and places them. Widths stay in ems until a line is placed, so a new font size or box needs only
 * the second stage. Shaping drops the lines, so arranging has to follow before lines, size or
 * carets are read.
 */
#include "zel/platform/text/text_layout.h"

#include "zel/base/numbers.h"
#include "zel/base/text.h"
#include "zel/platform/text/font.h"

#include <utf8.h>

#include <algorithm>
#include <limits>

namespace zel {
namespace {

/// Lets a text fit a box that was sized from its own measure, whatever the rounding on the way.
constexpr float kSlackEm = 0.001F;

/// The end of the longest run from `first` that one face can set in one script.
std::size_t endOfRun(const Font& font, const FontFace& face, std::u32string_view text,
                     std::size_t first) {
    // Script 0 fits any run: a run that starts with it takes on the first other script it meets,
    // and then holds to that one.
    std::uint32_t runScript = FontFace::scriptOf(text[first]);
    std::size_t end = first + 1;
    for (; end < text.size() && text[end] != U'\n'; ++end) {
        const char32_t character = text[end];
        // A mark stays with its base if this face has it, even where the font would pick another
        // face for the mark alone.
        if (FontFace::isMark(character) && face.glyphOf(character) != 0) {
            continue;
        }
        const std::uint32_t script = FontFace::scriptOf(character);
        const bool otherScript = script != 0 && runScript != 0 && script != runScript;
        if (otherScript || font.faceFor(character) != &face) {
            break;
        }
        runScript = std::max(runScript, script);
    }
    return end;
}

} // namespace

void TextLayout::shape(const Font& font, std::string_view text, FontStyle style) {
    decode(text);
    m_glyphs.clear();
    m_lines.clear();
    m_ascentEm = font.ascent();
    m_lineHeightEm = font.lineHeight();
    for (std::size_t first = 0; first < m_characters.size();) {
        const char32_t character = m_characters[first];
        FontFace* const face = character == U'\n' ? nullptr : font.faceFor(character);
        if (face == nullptr) {
            // Line feeds and characters without a face still become glyphs, as line breaking and
            // carets find characters only through glyphs.
            m_glyphs.push_back({.character = static_cast<std::uint32_t>(first++)});
            continue;
        }
        const std::size_t end = endOfRun(font, *face, m_characters, first);
        face->shape(m_characters, first, end - first, style, m_glyphs);
        first = end;
    }
}

void TextLayout::decode(std::string_view text) {
    if (isValidUtf8(text)) {
        m_characters.clear();
        utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(m_characters));
    } else {
        m_characters = toUtf32(text);
    }
    for (char32_t& character : m_characters) {
        // Characters are replaced one for one, never removed, so an index still counts the code
        // points of the text.
        if (character < U' ' && character != U'\n') {
            character = character == U'\t' ? U' ' : U'\u200B';
        }
    }
}

void TextLayout::arrange(const TextStyle& style, const Rect& box) {
    m_fontSize = std::max(style.fontSize, 0.0F);
    const bool wraps = style.wrap && m_fontSize > 0.0F;
    breakLines(wraps ? box.width / m_fontSize + kSlackEm : std::numeric_limits<float>::infinity());

    const float lineHeight = m_lineHeightEm * m_fontSize;
    const float step = lineHeight * style.lineSpacing;
    const auto height = [&] { return lineHeight + step * toFloat(m_lines.size() - 1); };
    // The height is computed anew after each removal. With a line height of 12 and a step of 18,
    // three lines take 48; a box 35 high keeps two, which take 30.
    while (style.truncate && m_lines.size() > 1 && height() > box.height + kSlackEm * m_fontSize) {
        m_lines.pop_back();
    }

    m_size = {0.0F, height()};
    const Vector2 alignment = alignmentOf(style.alignment);
    float baseline = box.yMax() - (box.height - m_size.y) * alignment.y - m_ascentEm * m_fontSize;
    for (Line& line : m_lines) {
        line.width = inkedWidth(line.first, line.end) * m_fontSize;
        line.origin = {box.x + (box.width - line.width) * alignment.x, baseline};
        m_size.x = std::max(m_size.x, line.width);
        baseline -= step;
    }
}

void TextLayout::breakLines(float widthEm) {
    m_lines.clear();
    for (std::size_t first = 0;;) {
        const std::size_t end = endOfLine(first, widthEm);
        m_lines.push_back({.first = first, .end = end});
        if (end == m_glyphs.size()) {
            return;
        }
        // A line feed belongs to neither line. After a final one the next line starts at the end
        // of the glyphs, which leaves an empty last line.
        first = characterOf(end) == U'\n' ? end + 1 : end;
    }
}

std::size_t TextLayout::endOfLine(std::size_t first, float widthEm) const {
    float pen = 0.0F;
    std::size_t bestEnd = first;
    LineBreak best = LineBreak::Forced;
    std::size_t glyph = first;
    for (; glyph < m_glyphs.size() && characterOf(glyph) != U'\n'; ++glyph) {
        const LineBreak here = glyph > first ? breakBefore(glyph) : LineBreak::Never;
        if (here >= best) {
            best = here;
            bestEnd = glyph;
        }
        pen += m_glyphs[glyph].advance;
        // With advances of 1 and a width of 3, "ab cd" overflows at c, and the line ends before it
        // if a break is allowed there. A space may hang over the edge, and a first glyph wider
        // than the box stays, so no line ends where it began.
        if (pen > widthEm && bestEnd > first && !isBreakingSpace(characterOf(glyph))) {
            return bestEnd;
        }
    }
    return glyph;
}

LineBreak TextLayout::breakBefore(std::size_t glyph) const {
    const std::uint32_t character = m_glyphs[glyph].character;
    if (character <= m_glyphs[glyph - 1].character) {
        return LineBreak::Never;
    }
    // Compares neighbours in the text, not the characters of the two glyphs: after a ligature of
    // characters 4 and 5, the break before 6 depends on 5.
    return lineBreakBetween(m_characters[character - 1], m_characters[character]);
}

char32_t TextLayout::characterOf(std::size_t glyph) const {
    return m_characters[m_glyphs[glyph].character];
}

float TextLayout::inkedWidth(std::size_t first, std::size_t end) const {
    while (end > first && isBreakingSpace(characterOf(end - 1))) {
        --end;
    }
    float width = 0.0F;
    for (std::size_t glyph = first; glyph < end; ++glyph) {
        width += m_glyphs[glyph].advance;
    }
    return width;
}

Rect TextLayout::caretAt(std::size_t character) const {
    Vector2 pen{};
    for (const Line& line : m_lines) {
        // In "ab\ncd", index 2 is the line feed and stays at the end of the first line, while 3
        // starts the second. An index past the text ends up behind the last glyph.
        if (line.first > 0 && m_glyphs[line.first - 1].character >= character) {
            break;
        }
        pen = line.origin;
        for (std::size_t glyph = line.first;
             glyph < line.end && m_glyphs[glyph].character < character; ++glyph) {
            pen.x += m_glyphs[glyph].advance * m_fontSize;
        }
    }
    const float height = m_lineHeightEm * m_fontSize;
    return {pen.x, pen.y + m_ascentEm * m_fontSize - height, 0.0F, height};
}

} // namespace zel
