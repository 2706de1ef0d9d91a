#pragma once

#include <span>
#include <string_view>

namespace zel {

/// As many of the text's leading 16-bit units as fit, written to `buffer`. Only malformed text,
/// which is read as by `toUtf16`, makes it allocate.
[[nodiscard]] std::u16string_view utf16Prefix(std::string_view text, std::span<char16_t> buffer);

} // namespace zel
