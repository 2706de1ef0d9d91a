#pragma once

#include "zel/platform/net/memory_stream.h"

namespace zel {

struct StreamExtension {
    /// The bytes between the stream's position and its end.
    [[nodiscard]] static int GetReadableBytes(const MemoryStream& stream) {
        return static_cast<int>(stream.length() - stream.position());
    }
};

} // namespace zel
