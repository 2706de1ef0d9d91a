#pragma once

#include "zel/base/bytes.h"

namespace zel {

/// The CRC-32 of zip and PNG, as a number from 0 to 2^32 - 1.
class CrcUtil {
public:
    CrcUtil() = delete;

    [[nodiscard]] static std::int64_t Crc32(ByteView bytes);
    [[nodiscard]] static std::int64_t Crc32(std::string_view text) { return Crc32(asBytes(text)); }

    /// 0, with a line in the engine log, for a missing file.
    [[nodiscard]] static std::int64_t Crc32File(std::string_view fileName);
};

} // namespace zel
