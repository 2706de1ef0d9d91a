/*
 * Corrects the text of a number field after typing. `limitDecimal` writes back only when
 * `correctedDecimal` returns a replacement, so acceptable text is left untouched.
 */
#include "zel/base/format.h"
#include "zel/base/text.h"
#include "zel/platform/ui/controls/input_field.h"
#include "zel/services/resources/ui_util.h"

namespace zel {
namespace {

constexpr std::size_t kMostDecimals = 2;

/// None when the text may stay as it is.
std::optional<std::string> correctedDecimal(std::string_view value, float minNum, float maxNum) {
    // The first rule that applies decides, and one call makes at most one correction. With a
    // maximum of 100, "12.345" becomes "12.34", "250" becomes the maximum, and "12.5" stays.
    const std::optional<float> number = parseFloat(value);
    if (!number) {
        // The last character goes, so "12a" becomes "12". UTF-32 makes that a whole code point and
        // not one byte of it. The text must not be empty, which the caller ensures.
        std::u32string characters = toUtf32(value);
        characters.pop_back();
        return toUtf8(characters);
    }
    const std::vector<std::string_view> parts = split(value, ".");
    if (parts.size() >= 2 && parts[1].size() > kMostDecimals) {
        return formatText("{0}.{1}", parts[0], parts[1].substr(0, kMostDecimals));
    }
    if (*number < 0.0F) {
        return "0";
    }
    if (maxNum > 0.0F && *number > maxNum) {
        return toText(maxNum);
    }
    if (minNum > 0.0F && *number < minNum) {
        return toText(minNum);
    }
    return std::nullopt;
}

} // namespace

void UiUtil::limitDecimal(InputField& field, int /*n*/, std::string_view value, float minNum,
                          float maxNum) {
    if (value.empty()) {
        return;
    }
    if (const std::optional<std::string> corrected = correctedDecimal(value, minNum, maxNum)) {
        field.text(*corrected);
    }
}

} // namespace zel
