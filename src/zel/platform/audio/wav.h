#pragma once

#include "zel/base/bytes.h"

#include <cstdint>

namespace zel {

/// What the header of a WAV file says about its sound.
struct WavInfo {
    int channels = 0;
    std::uint32_t framesPerSecond = 0;
    float seconds = 0.0F;
};

/// Throws `FormatError` when the bytes are no WAV file. A file that was cut short lasts as long as
/// the samples that it still has.
[[nodiscard]] WavInfo readWavInfo(ByteView file);

} // namespace zel
