#pragma once

#include "zel/base/bytes.h"
#include "zel/base/errors.h"

#include <concepts>

/// Unsigned numbers in file headers and on the wire, lowest byte first.

namespace zel {

/// Throws `OutOfRangeError` when the number does not lie within the bytes.
template <std::unsigned_integral Number>
[[nodiscard]] Number readLittleEndian(ByteView bytes, std::size_t offset = 0) {
    std::uint64_t value = 0;
    for (std::size_t index = sizeof(Number); index-- > 0;) {
        const std::size_t position = offset + index;
        value = value << 8U | checkedAt(bytes, static_cast<long long>(position));
    }
    return static_cast<Number>(value);
}

template <std::unsigned_integral Number>
void appendLittleEndian(Bytes& bytes, Number value) {
    for (std::size_t index = 0; index < sizeof(Number); ++index) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
    }
}

} // namespace zel
