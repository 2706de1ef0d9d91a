/*
 * Assigns each character a glyph index by order of first appearance and looks indices up again
 * when text is drawn. One table, shared by the static methods, starts with the built-in strings
 * and grows through the AddExtra methods. An index never changes once given, because glyphs are
 * only appended. Lookups never fail: what cannot be found ends as index 0.
 */
#include "zel/presentation/digits/digit_glyph_map.h"

#include "zel/base/numbers.h"
#include "zel/base/ordered_map.h"
#include "zel/base/text.h"
#include "zel/platform/engine/engine_local.h"

#include <array>

namespace zel {
namespace {

// Position here is the glyph index, since this string is added first to an empty table: "0" is 0,
// "9" is 9, "+" is 10 and "B" is 15. Reordering it would shift the atlas cells.
constexpr std::u16string_view kBase16 = u"0123456789+-.KMB";
constexpr std::u16string_view kLatinExtra = u"isImuntyelock!";
constexpr std::u16string_view kCjkExtra = u"闪避免疫格挡";
constexpr std::u16string_view kTraditionalChineseExtra = u"閃避免疫格擋";
constexpr std::u16string_view kKoreanExtra = u"회피면역가드";
constexpr std::u16string_view kJapaneseExtra = u"回避免疫ガード";
constexpr std::u16string_view kPortugueseExtra = u"EsquivaImuneBloqueio";
constexpr std::u16string_view kVietnameseExtra = u"Né tránhMiễn dịcụĐỡ đòn";

constexpr int kUndefined = -1;
constexpr int kDefaultIndex = 0;
constexpr std::size_t kAsciiCount = 128;
constexpr char16_t kCaseBit = u'a' - u'A';

class GlyphTable {
public:
    GlyphTable() {
        m_asciiFastMap.fill(kUndefined);
        for (const std::u16string_view characters :
             {kBase16, kLatinExtra, kCjkExtra, kTraditionalChineseExtra, kKoreanExtra,
              kJapaneseExtra, kPortugueseExtra, kVietnameseExtra}) {
            addAll(characters);
        }
    }

    [[nodiscard]] std::u16string_view glyphs() const { return m_glyphs; }

    // ASCII goes through a flat array and the rest through the map. The bound of 128 also keeps
    // the array access in range.
    [[nodiscard]] int find(char16_t character) const {
        return character < kAsciiCount ? m_asciiFastMap[character]
                                       : m_indexByChar.valueOr(character, kUndefined);
    }

    void addAll(std::u16string_view characters) {
        for (const char16_t character : characters) {
            // Repeats are skipped, also within one string, so the built-in lists may overlap
            // without using up cells.
            if (find(character) == kUndefined) {
                int& index =
                    character < kAsciiCount ? m_asciiFastMap[character] : m_indexByChar[character];
                // The index is taken before the glyph is appended, so it equals the position the
                // glyph is about to get.
                index = countOf(m_glyphs);
                m_glyphs.push_back(character);
            }
        }
    }

private:
    std::u16string m_glyphs;
    std::array<int, kAsciiCount> m_asciiFastMap{};
    OrderedMap<int, int> m_indexByChar; ///< The characters beyond ASCII.
};

EngineLocal<GlyphTable> table;

bool isAsciiLetter(char16_t character) {
    return (character >= u'a' && character <= u'z') || (character >= u'A' && character <= u'Z');
}

} // namespace

int DigitGlyphMap::MapCharacterToGlyph(char16_t character) {
    int index = table->find(character);
    if (index == kUndefined && isAsciiLetter(character)) {
        // Flipping the case bit (32) turns "b" (98) into "B" (66), so "b" shows glyph 15 until it
        // is given one of its own. The exact match is tried first, so letters present in both
        // cases keep separate glyphs.
        index = table->find(static_cast<char16_t>(character ^ kCaseBit));
    }
    return index == kUndefined ? kDefaultIndex : index;
}

std::u16string_view DigitGlyphMap::OrderedGlyphs() {
    return table->glyphs();
}

int DigitGlyphMap::GlyphCount() {
    return countOf(table->glyphs());
}

int DigitGlyphMap::AddExtraChars(std::u16string_view characters) {
    const int countBefore = GlyphCount();
    table->addAll(characters);
    return GlyphCount() - countBefore;
}

int DigitGlyphMap::AddExtraString(std::string_view text) {
    return AddExtraChars(toUtf16(text));
}

int DigitGlyphMap::AddExtraChar(char16_t character) {
    // Does nothing for a known character, so the index returned may be an old one.
    table->addAll({&character, 1});
    return table->find(character);
}

} // namespace zel
