#pragma once

#include "zel/base/bytes.h"

namespace zel {

/// Opens the secrets that a module carries in encrypted form, with a key that ships apart from it.
/// The launch installs the default one before it enters the module.
///
/// A secret is a 16-byte IV and AES-256-CBC ciphertext, under the SHA-256 of the key asset.
class DynamicDecryptor {
public:
    explicit DynamicDecryptor(ByteView keyAsset);

    static void installDefault(DynamicDecryptor decryptor);

    /// Null until one is installed, and always in editor simulation.
    [[nodiscard]] static const DynamicDecryptor* findDefault();

    /// Throws `CryptoError` for a secret that is cut short or whose padding is wrong.
    [[nodiscard]] Bytes decrypt(ByteView secret) const;

    /// For the module's build. Each call draws a new IV.
    [[nodiscard]] Bytes encrypt(ByteView plain) const;

private:
    Bytes m_key;
};

} // namespace zel
