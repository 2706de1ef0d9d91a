/*
 * Works out the channels, frame rate and length of a WAV file without decoding its samples. After
 * the signature check it searches the chunks for "fmt " and "data"; the length is the data's size
 * divided by the bytes per second.
 */
#include "zel/platform/audio/wav.h"

#include "zel/base/errors.h"
#include "zel/base/numbers.h"

#include <algorithm>

namespace zel {
namespace {

constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;

[[noreturn]] void refuse(std::string_view reason) {
    throw FormatError("Not a WAV file: " + std::string(reason));
}

// Builds the number from its last byte down: 44 AC 00 00 gives 0xAC44, which is 44100. The size
// may be at most 4, or the upper bytes would be shifted out.
std::uint32_t littleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    if (offset + size > bytes.size()) {
        refuse("a chunk is too short.");
    }
    std::uint32_t value = 0;
    for (std::size_t index = size; index-- > 0;) {
        value = value << 8U | static_cast<std::uint8_t>(bytes[offset + index]);
    }
    return value;
}

std::string_view findChunk(std::string_view chunks, std::string_view name) {
    while (chunks.size() >= kChunkHeaderSize) {
        // The size leaves out the 8 header bytes, and an odd one is followed by a padding byte:
        // size 5 moves on by 8 + 5 + 1 = 14.
        const std::size_t size = littleEndian(chunks, 4, 4);
        if (chunks.starts_with(name)) {
            // substr stops at the end of the file, so a chunk that claims 1000 bytes but has 600
            // gives 600.
            return chunks.substr(kChunkHeaderSize, size);
        }
        // Chunks start at even offsets.
        chunks.remove_prefix(std::min(kChunkHeaderSize + size + size % 2, chunks.size()));
    }
    refuse("it has no chunk \"" + std::string(name) + "\".");
}

} // namespace

WavInfo readWavInfo(ByteView file) {
    const std::string_view bytes = asText(file);
    // The length is tested first because substr throws when its start is past the end.
    if (bytes.size() < kFileHeaderSize || !bytes.starts_with("RIFF") ||
        bytes.substr(8, 4) != "WAVE") {
        refuse("the signature is missing.");
    }
    const std::string_view chunks = bytes.substr(kFileHeaderSize);
    const std::string_view format = findChunk(chunks, "fmt ");
    const std::uint32_t channels = littleEndian(format, 2, 2);
    const std::uint32_t framesPerSecond = littleEndian(format, 4, 4);
    const std::uint32_t bytesPerSecond = littleEndian(format, 8, 4);
    // The byte rate is the divisor below: 176400 bytes at 88200 per second last 2 s.
    if (channels == 0 || framesPerSecond == 0 || bytesPerSecond == 0) {
        refuse("it has no channels or no sample rate.");
    }
    return {.channels = static_cast<int>(channels),
            .framesPerSecond = framesPerSecond,
            .seconds = toFloat(toDouble(findChunk(chunks, "data").size()) / bytesPerSecond)};
}

} // namespace zel
