/*
 * Shortens numbers for display, joins, cuts and masks texts, picks values out of markup, and reads
 * an object's member by name. Both number formats choose their unit through the same suffix search
 * but differ in rounding and in when they start to shorten. The markup methods rely on
 * case-insensitive patterns with a named group, whose text is the result.
 */
#include "zel/services/text/string_util.h"

#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/base/text.h"
#include "zel/platform/reflection/i_member_lookup.h"
#include "zel/platform/regex/regex.h"

#include <charconv>
#include <cmath>

namespace zel {
namespace {

/// The number to four decimals, written with at most fifteen significant digits.
std::string toQuotientText(double number) {
    constexpr int kSignificantDigits = 15;
    // Rounding a quotient such as 12.345678 gives 12.3457. Writing it with fifteen digits and
    // parsing it again sheds binary noise, so that the caller can cut decimals from a clean text.
    const double rounded = roundHalfEven(number * 1e4) / 1e4;
    std::array<char, 32> digits{};
    const char* const end = std::to_chars(digits.begin(), digits.end(), rounded,
                                          std::chars_format::general, kSignificantDigits)
                                .ptr;
    return toText(parseDouble({digits.data(), end}).value_or(number));
}

// No match gives an empty text, which callers cannot tell from an empty group.
std::string firstGroup(std::string_view pattern, std::string_view text, std::string_view group) {
    return std::string(Regex(pattern, Regex::Case::Ignored).find(text, group).value_or(""));
}

} // namespace

// The first threshold reached wins, so `Suffixes` must run from the largest down for the largest
// fitting unit to be found. Null means that the number is below them all.
const StringUtil::Suffix* StringUtil::suffixFor(double number) {
    for (const Suffix& suffix : Suffixes) {
        if (number >= suffix.threshold) {
            return &suffix;
        }
    }
    return nullptr;
}

std::string StringUtil::abbreviateNumber(double number) {
    const Suffix* const suffix = suffixFor(number);
    if (suffix == nullptr || number < 10000.0) {
        return toText(number, "F0");
    }
    std::string text = toQuotientText(number / suffix->threshold);
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        // Cuts to two decimals without rounding, then drops trailing zeros: "12.3457" becomes
        // "12.34". For "12.004" the search stops at the point itself, which goes too, leaving
        // "12".
        const std::size_t last = text.find_last_not_of('0', point + 2);
        text.resize(last == point ? point : last + 1);
    }
    return text.append(suffix->text);
}

std::string StringUtil::battleAbbreviateNumber(double number) {
    // Zero and fractions of either sign all read "1".
    if (std::abs(number) < 1.0) {
        return "1";
    }
    if (const Suffix* const suffix = suffixFor(number)) {
        return formatText("{0:0.#}{1}", number / suffix->threshold, suffix->text);
    }
    return toText(truncateToInt(number));
}

std::string StringUtil::join(std::initializer_list<std::string_view> texts) {
    // Adding up the sizes first lets the text be built in one allocation.
    std::size_t size = 0;
    for (const std::string_view text : texts) {
        size += text.size();
    }
    std::string joined;
    joined.reserve(size);
    for (const std::string_view text : texts) {
        joined += text;
    }
    return joined;
}

std::string StringUtil::subBetweenString(std::string_view input, std::string_view start,
                                         std::string_view end) {
    const std::size_t marker = input.find(start);
    if (marker == std::string_view::npos) {
        return {};
    }
    // The search for the end starts behind the start marker, so both markers may be the same.
    // "a[b]c" with "[" and "]" leaves "b]c" and gives "b".
    const std::string_view rest = input.substr(marker + start.size());
    const std::size_t length = rest.find(end);
    return std::string(length == std::string_view::npos ? "" : rest.substr(0, length));
}

std::optional<std::vector<std::string>> StringUtil::split(std::string_view source,
                                                          std::string_view separator) {
    if (source.empty() || separator.empty()) {
        return std::nullopt;
    }
    // The qualifier is needed, since a plain `split` would find this class's own method.
    const std::vector<std::string_view> parts = zel::split(source, separator);
    return std::vector<std::string>(parts.begin(), parts.end());
}

std::string StringUtil::hideName(std::string_view name, int index, int length) {
    std::u16string units = toUtf16(name);
    // Positions count UTF-16 units, and the sum is 64-bit so that it cannot overflow. For
    // "Player", index 1 and length 3 give "P***er", while index 3 and length 3 reach the end and
    // give an empty text.
    if (std::int64_t{index} + length >= countOf(units)) {
        return {};
    }
    if (index < 0 || length < 0) {
        throw OutOfRangeError("The index and the length to hide must not be negative.");
    }
    return toUtf8(units.replace(index, length, length, u'*'));
}

std::string StringUtil::GetTitleContentAttr(std::string_view str, std::string_view title,
                                            std::string_view attrib) {
    // The `\1` asks for the same quote that opened the value, or for none if there was none. With
    // "a" and "href", `<a href="x.png">` gives "x.png".
    return firstGroup(
        formatText(R"(<{0}[^>]*?{1}=(['""]?)(?<url>[^'""\s>]+)\1[^>]*>)", title, attrib), str,
        "url");
}

std::string StringUtil::GetTitleContent(std::string_view str, std::string_view title) {
    // The content may hold no "<", so an element with a nested tag does not match.
    return firstGroup(formatText("<{0}[^>]*?>(?<Text>[^<]*)</{1}>", title, title), str, "Text");
}

std::vector<std::string> StringUtil::GetHtmlImageUrlList(std::string_view sHtmlText) {
    // Static, so the pattern is built once, on the first call.
    static const Regex image(R"(<img\b[^<>]*?\bsrc[\s\t\r\n]*=[\s\t\r\n]*["']?[\s\t\r\n]*)"
                             R"((?<imgUrl>[^\s\t\r\n"'<>]*)[^<>]*?/?[\s\t\r\n]*>)",
                             Regex::Case::Ignored);
    const std::vector<std::string_view> urls = image.findAll(sHtmlText, "imgUrl");
    return {urls.begin(), urls.end()};
}

AnyValue StringUtil::GetValueFromObjectByString(const IMemberLookup& obj, std::string_view key) {
    // A property hides a field of the same name, and the fields are fetched only when no property
    // fits.
    if (const AnyDictionary properties = obj.publicProperties(); properties.contains(key)) {
        return properties.at(key);
    }
    if (const AnyDictionary fields = obj.publicFields(); fields.contains(key)) {
        return fields.at(key);
    }
    throw ArgumentError(ConcatStr("No property or field found with the name ", key));
}

} // namespace zel
