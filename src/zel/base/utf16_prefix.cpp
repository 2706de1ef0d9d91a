/*
 * Converts UTF-8 to UTF-16 one code point at a time until the text ends or the buffer is full,
 * repairing malformed text first.
 */
#include "zel/base/utf16_prefix.h"

#include "zel/base/text.h"

#include <utf8.h>

#include <array>

namespace zel {

std::u16string_view utf16Prefix(std::string_view text, std::span<char16_t> buffer) {
    if (!isValidUtf8(text)) {
        return utf16Prefix(toValidUtf8(text), buffer);
    }
    std::size_t count = 0;
    for (const auto* next = text.begin(); next != text.end() && count < buffer.size();) {
        const auto* const first = next;
        utf8::unchecked::next(next);
        std::array<char16_t, 2> units{};
        const char16_t* const end = utf8::unchecked::utf8to16(first, next, units.data());
        // The limit is tested per unit, so a surrogate pair may be split: with one place left,
        // only its first half is written.
        for (const char16_t* unit = units.data(); unit != end && count < buffer.size(); ++unit) {
            buffer[count++] = *unit;
        }
    }
    return {buffer.data(), count};
}

} // namespace zel
