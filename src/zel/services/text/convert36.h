#pragma once

#include "zel/base/ordered_map.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zel {

/// Base-36 texts, with the digits 0-9 and a-z. Zero is the empty text.
/// A malformed text throws `FormatError`, and a value beyond 64 bits `OverflowError`.
class Convert36 {
public:
    /// "" for a negative number too.
    [[nodiscard]] static std::string IntToi36(std::int64_t number);
    [[nodiscard]] static std::string IntToi36(std::string_view decimalText);

    /// The value as a decimal text.
    [[nodiscard]] static std::string i36ToInt(std::string_view text);

    /// The digits by value, and the values by digit.
    [[nodiscard]] static const OrderedMap<int, std::string>& Base64Code();
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the logic module knows it by this name.
    [[nodiscard]] static OrderedMap<std::string, int> _Base64Code();
};

} // namespace zel
