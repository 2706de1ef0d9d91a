#pragma once

#include "zel/base/bytes.h"
#include "zel/base/errors.h"

#include <utility>

namespace zel {

/// Bytes that are written at the end and read from a position. Emptying it keeps its memory.
class MemoryStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(Bytes bytes) : m_bytes(std::move(bytes)) {}

    [[nodiscard]] std::size_t length() const { return m_bytes.size(); }
    [[nodiscard]] std::size_t position() const { return m_position; }

    /// The bytes from the position on. Like every view of the stream, valid until it is changed.
    [[nodiscard]] std::span<std::uint8_t> unread() {
        return std::span(m_bytes).subspan(m_position);
    }

    /// Throws `OutOfRangeError`, and reads nothing, when fewer bytes are left.
    ByteView read(std::size_t count) {
        if (count > unread().size()) {
            throw OutOfRangeError("The stream does not hold that many bytes.");
        }
        const ByteView bytes = unread().first(count);
        m_position += count;
        return bytes;
    }

    void write(ByteView bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    void reserve(std::size_t capacity) { m_bytes.reserve(capacity); }

    /// Forgets the bytes before the position.
    void dropRead() {
        m_bytes.erase(m_bytes.begin(), m_bytes.begin() + std::exchange(m_position, 0));
    }

    void clear() {
        m_bytes.clear();
        m_position = 0;
    }

private:
    Bytes m_bytes;
    std::size_t m_position = 0;
};

} // namespace zel
