/*
 * Grades the gap between two neighbouring characters by a chain of tests in which the first match
 * decides: marks and spaces, then characters barred from the start or end of a line, then spaces,
 * hyphens and ideographs, and last Thai.
 */
#include "zel/platform/text/line_breaks.h"

#include "zel/platform/text/font_face.h"

#include <string_view>

namespace zel {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}’”…、。々〉》」』】〕ぁぃぅぇぉっゃゅょァィゥェォッャュョ・ー！％），．：；？］｝～"
    U"ะาำๅๆฯ";
constexpr std::u32string_view kNeverLast = U"([{‘“〈《「『【〔（［｛เแโใไั";

bool isOneOf(std::u32string_view characters, char32_t character) {
    return characters.find(character) != std::u32string_view::npos;
}

bool isIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x312F) ||
           (character >= 0x3190 && character <= 0x9FFF) ||
           (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFF9F) ||
           (character >= 0x20000 && character <= 0x3FFFF);
}

bool isThai(char32_t character) {
    return character >= 0x0E01 && character <= 0x0E5B;
}

} // namespace

LineBreak lineBreakBetween(char32_t before, char32_t after) {
    // No line begins with a space: in "a b" the gap before the space is refused and the one after
    // it allowed.
    if (FontFace::isMark(after) || isBreakingSpace(after)) {
        return LineBreak::Never;
    }
    if (isOneOf(kNeverFirst, after) || isOneOf(kNeverLast, before)) {
        return LineBreak::Forced;
    }
    // Keeps a minus sign with its number: "-5" is `Forced`, while "-a" is `Allowed`.
    const bool afterHyphen = before == U'-' && (after < U'0' || after > U'9');
    if (isBreakingSpace(before) || afterHyphen || isIdeographic(before) || isIdeographic(after)) {
        return LineBreak::Allowed;
    }
    return isThai(before) && isThai(after) ? LineBreak::Allowed : LineBreak::Forced;
}

} // namespace zel
