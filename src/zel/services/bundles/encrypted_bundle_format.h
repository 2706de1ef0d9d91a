#pragma once

#include "zel/base/bytes.h"

#include <array>

namespace zel {

/// What the encrypting and the decrypting side share; see docs/formats/encrypted-bundles.md.
///
///     magic (4) | version (1) | IV (16) | ciphertext | tag (32)
///
/// The tag covers everything between the magic and itself.
class EncryptedBundleFormat {
public:
    static constexpr std::uint32_t AbMagic = 0x4142454E; ///< "NEBA", written little-endian.
    static constexpr std::uint8_t AbVersion = 1;
    static constexpr std::array<std::string_view, 2> EncryptBundleKeywords{"config", "assemblies"};

    static constexpr std::size_t kVersionOffset = 4;
    static constexpr std::size_t kIvOffset = 5;
    static constexpr std::size_t kIvBytes = 16;
    static constexpr std::size_t kCiphertextOffset = kIvOffset + kIvBytes;
    static constexpr std::size_t kTagBytes = 32;

    // The product's settings `BundleKey` and `BundleHmacKey`.
    [[nodiscard]] static ByteView DefaultKey();
    [[nodiscard]] static ByteView HmacKey();

    /// Whether the name holds one of the keywords, in exactly that case.
    [[nodiscard]] static bool isOfEncryptedClass(std::string_view bundleName);
};

} // namespace zel
