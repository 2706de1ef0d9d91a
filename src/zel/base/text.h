#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8. Nothing here depends on a locale, and views point into the text that was passed.

namespace zel {

// Malformed input, a lone surrogate included, becomes U+FFFD.
[[nodiscard]] std::u16string toUtf16(std::string_view text);
[[nodiscard]] std::u32string toUtf32(std::string_view text);
[[nodiscard]] std::string toUtf8(std::u16string_view text);
[[nodiscard]] std::string toUtf8(std::u32string_view text);
[[nodiscard]] std::string toValidUtf8(std::string_view text);

[[nodiscard]] bool isValidUtf8(std::string_view text);

[[nodiscard]] inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Without the ASCII white space at both ends.
[[nodiscard]] std::string_view trim(std::string_view text);

/// Keeps empty parts, so there is always at least one.
[[nodiscard]] std::vector<std::string_view> split(std::string_view text,
                                                  std::string_view separator);

[[nodiscard]] std::string replaceAll(std::string_view text, std::string_view part,
                                     std::string_view replacement);
[[nodiscard]] std::string toLowerAscii(std::string_view text);
[[nodiscard]] std::string toUpperAscii(std::string_view text);

/// The number in a text, without surrounding white space and with any "+" dropped.
[[nodiscard]] std::string_view numberPart(std::string_view text);

/// None unless the whole text is an integer in range. A sign and outer white space are allowed.
template <class Int = int>
[[nodiscard]] std::optional<Int> parseInteger(std::string_view text, int base = 10) {
    const std::string_view number = numberPart(text);
    Int value{};
    const auto [end, error] = std::from_chars(number.begin(), number.end(), value, base);
    return error == std::errc() && end == number.end() ? std::optional(value) : std::nullopt;
}

/// As `parseInteger`, for a finite decimal number with an optional exponent.
[[nodiscard]] std::optional<float> parseFloat(std::string_view text);
[[nodiscard]] std::optional<double> parseDouble(std::string_view text);

} // namespace zel
