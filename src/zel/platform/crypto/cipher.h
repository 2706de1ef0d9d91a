#pragma once

#include "zel/base/bytes.h"

/// Block ciphers over whole messages, with PKCS#7 padding. Each throws `CryptoError` for a key or
/// an IV of the wrong length, and for a ciphertext whose length or padding is wrong.

namespace zel::crypto {

inline constexpr std::size_t kAesBlockBytes = 16;

/// A key of 16, 24 or 32 bytes selects AES-128, AES-192 or AES-256.
[[nodiscard]] Bytes encryptAesCbc(ByteView plain, ByteView key, ByteView iv);
[[nodiscard]] Bytes decryptAesCbc(ByteView ciphertext, ByteView key, ByteView iv);

/// Two-key Triple-DES: the key has 16 bytes, and its first half serves twice.
[[nodiscard]] Bytes encryptTripleDesEcb(ByteView plain, ByteView key);
[[nodiscard]] Bytes decryptTripleDesEcb(ByteView ciphertext, ByteView key);

} // namespace zel::crypto
