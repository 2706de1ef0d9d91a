#pragma once

#include "zel/platform/packages/encryption_services.h"
#include "zel/services/bundles/encrypted_bundle_format.h"

namespace zel {

/// The encryption service of the package build. It encrypts the bundles of the encrypted class,
/// and those whose built file has "model" in its path.
class AESFileEncryption final : public IEncryptionServices, public EncryptedBundleFormat {
public:
    /// A failure is logged and thrown on, so that no bundle ships plain by accident.
    [[nodiscard]] std::optional<Bytes> Encrypt(const EncryptFileInfo& file) const override;

    [[nodiscard]] static Bytes BuildEncryptedPayload(ByteView plain, ByteView aesKey,
                                                     ByteView hmacKey);

    /// An unchanged bundle gets the same payload in every build, and is not downloaded again.
    [[nodiscard]] static Bytes DeriveIVFromContent(ByteView plain);
};

} // namespace zel
