#pragma once

#include "zel/platform/packages/package_services.h"
#include "zel/services/bundles/encrypted_bundle_format.h"

namespace zel {

/// The decryption service of the offline and host play modes. A request that fails writes one
/// line to the engine's error log and gives an empty result; the raw file is never used then.
class AESFileDecryption final : public IDecryptionServices, public EncryptedBundleFormat {
public:
    [[nodiscard]] bool mustBeEncrypted(std::string_view bundleName) const override {
        return isOfEncryptedClass(bundleName);
    }

    [[nodiscard]] DecryptResult LoadAssetBundle(const DecryptFileInfo& file) const override;

    /// The file is read, verified and decrypted within the call; only the opening is left to later.
    [[nodiscard]] DecryptResult LoadAssetBundleAsync(const DecryptFileInfo& file) const override;
    [[nodiscard]] std::optional<Bytes> ReadFileData(const DecryptFileInfo& file) const override;
    [[nodiscard]] std::optional<std::string>
    ReadFileText(const DecryptFileInfo& file) const override;

    /// The plain bytes of a payload, with the flag set; or, with the flag clear, a copy of what is
    /// not in the encrypted format at all. Throws `CryptoError` for a payload that is in the format
    /// but not sound. Nothing is decrypted before its tag has matched.
    [[nodiscard]] static Bytes TryDecryptPayload(ByteView payload, ByteView aesKey,
                                                 ByteView hmacKey, bool& isEncrypted);
};

} // namespace zel
