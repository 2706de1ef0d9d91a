/*
 * Builds random identifiers by mapping secure random bytes to 62 characters and drawing again
 * until the length is reached.
 */
#include "zel/services/identifiers/id_generator.h"

#include "zel/base/numbers.h"
#include "zel/platform/crypto/secure_random.h"

namespace zel {

std::string IdGenerator::AutoId(int targetLength) {
    constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Bytes from here on would favour the first characters.
    constexpr std::size_t kFairLimit = 256 - 256 % kAlphabet.size();
    constexpr int kBytesPerDraw = 40;

    std::string id;
    // A target of zero or less gives an empty text without drawing.
    while (countOf(id) < targetLength) {
        for (const std::uint8_t byte : crypto::secureRandomBytes(kBytesPerDraw)) {
            // The limit is 248, four times 62, so bytes 248 to 255 are dropped. Byte 70 gives
            // index 8, an "I".
            if (byte < kFairLimit && countOf(id) < targetLength) {
                id += kAlphabet[byte % kAlphabet.size()];
            }
        }
    }
    return id;
}

} // namespace zel
