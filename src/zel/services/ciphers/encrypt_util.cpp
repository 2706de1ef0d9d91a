/*
 * Holds two independent ciphers: AES-CBC, with a hexadecimal form for texts, and a rotation of
 * printable ASCII by a shift computed from a password.
 */
#include "zel/services/ciphers/encrypt_util.h"

#include "zel/base/text.h"
#include "zel/platform/crypto/cipher.h"
#include "zel/platform/crypto/encoding.h"

#include <array>

namespace zel {
namespace {

// The IV is the same for each call, so equal inputs under one key give equal ciphertexts, and no
// IV has to be stored with them.
constexpr std::array<std::uint8_t, crypto::kAesBlockBytes> kZeroIv{};
constexpr int kFirstPrintable = 32;
constexpr int kPrintableCount = 95;

int shiftOf(std::string_view password) {
    int shift = 0;
    for (const char16_t unit : toUtf16(password)) {
        // Reducing at each step keeps the sum small. For "ab" the shift is 97 % 95 = 2, then (2 +
        // 98) % 95 = 5.
        shift = (shift + unit) % kPrintableCount;
    }
    return shift;
}

Bytes rotatePrintable(ByteView bytes, int shift) {
    Bytes result(bytes.begin(), bytes.end());
    for (std::uint8_t& byte : result) {
        if (const int place = byte - kFirstPrintable; place >= 0 && place < kPrintableCount) {
            // With a shift of 5, '~' at place 94 becomes (94 + 5) % 95 + 32 = 36, which is '$'.
            // The result stays printable, so the reverse rotation finds the same bytes to change.
            byte = static_cast<std::uint8_t>((place + shift) % kPrintableCount + kFirstPrintable);
        }
    }
    return result;
}

} // namespace

Bytes EncryptUtil::EncryptBytes(ByteView bytes, std::string_view key) {
    return crypto::encryptAesCbc(bytes, asBytes(key), kZeroIv);
}

Bytes EncryptUtil::DecryptBytes(ByteView bytes, std::string_view key) {
    return crypto::decryptAesCbc(bytes, asBytes(key), kZeroIv);
}

std::string EncryptUtil::EncryptString(std::string_view text, std::string_view key) {
    return toUpperAscii(crypto::toHex(EncryptBytes(asBytes(text), key)));
}

std::string EncryptUtil::DecryptString(std::string_view hex, std::string_view key) {
    return toValidUtf8(asText(DecryptBytes(crypto::fromHex(hex), key)));
}

Bytes EncryptUtil::EncryptByShift(ByteView bytes, std::string_view password) {
    return rotatePrintable(bytes, shiftOf(password));
}

Bytes EncryptUtil::DecryptByShift(ByteView bytes, std::string_view password) {
    // The two rotations add up to a full turn of 95. For a shift of 5 this one is 90, and takes
    // '$' at place 4 back to place 94, '~'.
    return rotatePrintable(bytes, kPrintableCount - shiftOf(password));
}

} // namespace zel
