#include "zel/config/encoding/table_buffer.h"

#include "zel/base/text.h"

#include <algorithm>
#include <bit>

namespace zel::cfg {

int TableBuffer::readLongInt(std::uint8_t first) {
    // The leading ones count the bytes that follow. Behind four of them, the first byte's own
    // bits are shifted out.
    const int followers = std::min(std::countl_one(first), 4);
    std::uint32_t value = first & (0x7FU >> followers);
    for (const std::uint8_t byte : take(followers)) {
        value = value << 8U | byte;
    }
    return std::bit_cast<int>(value);
}

float TableBuffer::readFloat() {
    std::uint32_t bits = 0;
    for (const std::uint32_t byte : take(sizeof(float))) {
        bits = bits >> 8U | byte << 24U;
    }
    return std::bit_cast<float>(bits);
}

std::string TableBuffer::readString() {
    const std::string_view text = asText(take(std::max(readInt(), 0)));
    return isValidUtf8(text) ? std::string(text) : toValidUtf8(text);
}

std::size_t TableBuffer::readCount() {
    const int count = readInt();
    requireFormat(count >= 0);
    return std::min(static_cast<std::size_t>(count), remaining());
}

} // namespace zel::cfg
