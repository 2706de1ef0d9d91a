#pragma once

#include <string_view>

namespace zel {

/// The characters that floating texts can show, in the order of the cells of their atlas: digits,
/// signs and magnitudes, then the letters of the status words in the game's languages.
/// A character is one 16-bit unit. Glyphs can be added, never removed.
class DigitGlyphMap {
public:
    DigitGlyphMap() = delete;

    /// An ASCII letter without a glyph borrows that of its other case. Anything else without one
    /// is drawn as "0".
    [[nodiscard]] static int MapCharacterToGlyph(char16_t character);

    /// Valid until a character is added.
    [[nodiscard]] static std::u16string_view OrderedGlyphs();
    [[nodiscard]] static int GlyphCount();

    // These return how many of the characters were new. The atlas needs a cell for each.
    static int AddExtraChars(std::u16string_view characters);
    static int AddExtraString(std::string_view text);

    /// Returns the character's glyph index.
    static int AddExtraChar(char16_t character);
};

} // namespace zel
