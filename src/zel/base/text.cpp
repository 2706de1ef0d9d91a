/*
 * Converts between UTF-8, UTF-16 and UTF-32, cuts and replaces text, and parses real numbers.
 * Conversions from UTF-8 clean their input first, because the checked library calls throw on
 * malformed bytes. In the other direction, lone units and code points pass through
 * appendCodePoint, which must test them itself as the unchecked append does not. replaceAll is
 * built on split, and parseReal on numberPart and trim.
 */
#include "zel/base/text.h"

#include <utf8.h>

#include <cmath>
#include <iterator>

namespace zel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// A high unit followed by a low one, such as D83D DE00 for U+1F600. The size is tested first,
// since the last unit of a text arrives here alone.
bool isSurrogatePair(std::u16string_view units) {
    return units.size() == 2 && (units[0] & 0xFC00) == 0xD800 && (units[1] & 0xFC00) == 0xDC00;
}

void appendCodePoint(std::string& text, char32_t codePoint) {
    const bool isValid = codePoint <= 0x10FFFF && !isSurrogate(codePoint);
    utf8::unchecked::append(isValid ? codePoint : kReplacement, std::back_inserter(text));
}

std::string shiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& letter : result) {
        // The bytes of multi-byte characters lie outside both letter ranges, so UTF-8 stays
        // intact.
        if (letter >= fromA && letter < fromA + 26) {
            letter = static_cast<char>(letter - fromA + toA);
        }
    }
    return result;
}

template <class Real>
std::optional<Real> parseReal(std::string_view text) {
    const std::string_view number = numberPart(text);
    Real value{};
    const auto [end, error] = std::from_chars(number.begin(), number.end(), value);
    // from_chars stops at the first character it can't use, so "1.5x" fails the end test. It also
    // accepts "inf" and "nan", which isfinite turns away.
    const bool isNumber = error == std::errc() && end == number.end() && std::isfinite(value);
    return isNumber ? std::optional(value) : std::nullopt;
}

} // namespace

std::string toValidUtf8(std::string_view text) {
    std::string valid;
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    return valid;
}

bool isValidUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

std::u16string toUtf16(std::string_view text) {
    return utf8::utf8to16(toValidUtf8(text));
}

std::u32string toUtf32(std::string_view text) {
    return utf8::utf8to32(toValidUtf8(text));
}

std::string toUtf8(std::u16string_view text) {
    std::string result;
    while (!text.empty()) {
        const std::u16string_view pair = text.substr(0, 2);
        if (isSurrogatePair(pair)) {
            utf8::utf16to8(pair.begin(), pair.end(), std::back_inserter(result));
            text.remove_prefix(2);
        } else {
            // Only one unit is consumed, so a stray D800 ahead of D83D DE00 becomes U+FFFD and the
            // pair after it is still joined.
            appendCodePoint(result, text.front());
            text.remove_prefix(1);
        }
    }
    return result;
}

std::string toUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t codePoint : text) {
        appendCodePoint(result, codePoint);
    }
    return result;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    // An empty separator would be found at 0 forever, so it skips the loop and the text comes back
    // as one part. Splitting "a,,b" at "," gives "a", "" and "b".
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) {
            break;
        }
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.push_back(text);
    return parts;
}

std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
    std::string result;
    std::string_view glue;
    for (const std::string_view kept : split(text, part)) {
        // The glue is empty ahead of the first part, so three parts get two replacements. Inserted
        // text is not searched again.
        result.append(glue).append(kept);
        glue = replacement;
    }
    return result;
}

std::string toLowerAscii(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpperAscii(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string_view numberPart(std::string_view text) {
    const std::string_view number = trim(text);
    // from_chars takes no "+", so "+5" becomes "5". "+-5" is left as it is, or it would pass as
    // -5.
    return number.starts_with('+') && !number.starts_with("+-") ? number.substr(1) : number;
}

std::optional<float> parseFloat(std::string_view text) {
    return parseReal<float>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parseReal<double>(text);
}

} // namespace zel
