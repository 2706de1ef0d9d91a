#pragma once

#include "zel/base/bytes.h"

#include <string>

namespace zel {

/// Two small ciphers for the logic module's stored values.
class EncryptUtil {
public:
    EncryptUtil() = delete;

    // AES-CBC from an IV of zeros, under a key text of 16, 24 or 32 bytes. Another key, or a
    // ciphertext that the cipher rejects, throws `CryptoError`.
    [[nodiscard]] static Bytes EncryptBytes(ByteView bytes, std::string_view key);
    [[nodiscard]] static Bytes DecryptBytes(ByteView bytes, std::string_view key);

    /// The ciphertext in upper-case hexadecimal.
    [[nodiscard]] static std::string EncryptString(std::string_view text, std::string_view key);

    /// Takes digits in either case. Throws `FormatError` for a text that is not hexadecimal.
    [[nodiscard]] static std::string DecryptString(std::string_view hex, std::string_view key);

    // Rotates printable ASCII by the sum of the password's 16-bit units; other bytes stay.
    [[nodiscard]] static Bytes EncryptByShift(ByteView bytes, std::string_view password);
    [[nodiscard]] static Bytes DecryptByShift(ByteView bytes, std::string_view password);
};

} // namespace zel
