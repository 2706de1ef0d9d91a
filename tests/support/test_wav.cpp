/*
 * Assembles small WAV files in memory by nesting length-prefixed chunks.
 */
#include "support/test_wav.h"

#include "zel/base/numbers.h"

namespace zel::test {
namespace {

std::string littleEndian(std::size_t value, int byteCount) {
    std::string bytes;
    for (int index = 0; index < byteCount; ++index) {
        // The cast keeps the low byte of each shift: 1024 in four bytes becomes 0, 4, 0, 0.
        bytes += static_cast<char>(value >> (8 * index));
    }
    return bytes;
}

std::string chunk(const std::string& name, const std::string& content) {
    // RIFF pads odd content to an even length, and the size field does not count the padding.
    return name + littleEndian(content.size(), 4) + content + std::string(content.size() % 2, '\0');
}

} // namespace

std::string silentWav(float seconds) {
    return steadyWav(seconds, 0.0F);
}

std::string steadyWav(float seconds, float level) {
    constexpr int kRate = 1024;
    const std::string one = littleEndian(1, 2);
    // Serves twice in the format, because one-byte frames make bytes and frames per second equal.
    const std::string rate = littleEndian(kRate, 4);
    // Coding, channels, frames and bytes per second, bytes per frame, bits per sample.
    const std::string format = one + one + rate + rate + one + littleEndian(8, 2);
    // Eight-bit samples are unsigned around 128, so a level of 0.5 gives 192. A level of 1 would
    // give 256, which wraps to 0.
    const std::string samples(roundToInt(seconds * kRate),
                              static_cast<char>(128 + roundToInt(level * 128.0F)));
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

} // namespace zel::test
