#pragma once

#include "zel/base/bytes.h"
#include "zel/config/table_errors.h"

#include <string>

namespace zel::cfg {

/// The bytes of one binary table file, with a read position. See `docs/formats/tables.md`.
/// A read that needs bytes beyond the end throws `TableFormatError`.
class TableBuffer {
public:
    explicit TableBuffer(Bytes bytes) : m_bytes(std::move(bytes)) {}

    [[nodiscard]] std::size_t remaining() const { return m_bytes.size() - m_position; }

    /// A compact integer, of one to five bytes.
    int readInt() {
        const std::uint8_t first = take(1).front();
        return first < 0x80 ? first : readLongInt(first);
    }

    bool readBool() { return take(1).front() != 0; }
    float readFloat();

    /// Malformed UTF-8 becomes U+FFFD. A negative length reads as an empty text.
    std::string readString();

    /// The number of items in a list or map to read: the stored count, cut to the bytes left
    /// after it, since each item takes a byte at least. A negative count is refused. An item that
    /// then runs out of bytes is refused like any other read past the end.
    std::size_t readCount();

private:
    ByteView take(std::size_t count) {
        requireFormat(count <= remaining());
        const ByteView taken = ByteView(m_bytes).subspan(m_position, count);
        m_position += count;
        return taken;
    }

    int readLongInt(std::uint8_t first);

    Bytes m_bytes;
    std::size_t m_position = 0;
};

} // namespace zel::cfg
