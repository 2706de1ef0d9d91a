/*
 * Turns a built bundle file into its encrypted payload, or gives no value for a bundle outside the
 * selection. The IV comes from the plain bytes, the encryption runs under that IV, and the tag is
 * computed last, over parts already laid out in the payload.
 */
#include "zel/services/bundles/aes_file_encryption.h"

#include "zel/base/format.h"
#include "zel/base/little_endian.h"
#include "zel/base/text.h"
#include "zel/platform/crypto/cipher.h"
#include "zel/platform/crypto/digest.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/storage/paths.h"

namespace zel {

std::optional<Bytes> AESFileEncryption::Encrypt(const EncryptFileInfo& file) const {
    // Either match is enough, and a file that has neither is not even read.
    if (!isOfEncryptedClass(file.bundleName) && !contains(file.filePath, "model")) {
        return std::nullopt;
    }
    try {
        const Bytes plain = files::read(paths::join(file.folder, file.filePath));
        const ByteView aesKey = DefaultKey();
        return BuildEncryptedPayload(plain, aesKey, HmacKey());
    } catch (const std::exception& error) {
        EngineLog::error(formatText("AES加密失败: {0}", error.what()));
        throw;
    }
}

Bytes AESFileEncryption::BuildEncryptedPayload(ByteView plain, ByteView aesKey, ByteView hmacKey) {
    const Bytes iv = DeriveIVFromContent(plain);
    const Bytes ciphertext = crypto::encryptAesCbc(plain, aesKey, iv);

    Bytes payload;
    payload.reserve(kCiphertextOffset + ciphertext.size() + kTagBytes);
    appendLittleEndian(payload, AbMagic);
    payload.push_back(AbVersion);
    payload.insert(payload.end(), iv.begin(), iv.end());
    payload.insert(payload.end(), ciphertext.begin(), ciphertext.end());
    // Taken before the tag itself is appended. With 32 bytes of ciphertext it covers 1 + 16 + 32 =
    // 49 bytes.
    const auto tag = crypto::hmacSha256(hmacKey, ByteView(payload).subspan(kVersionOffset));
    payload.insert(payload.end(), tag.begin(), tag.end());
    return payload;
}

Bytes AESFileEncryption::DeriveIVFromContent(ByteView plain) {
    // SHA-256 gives 32 bytes, and the first 16 fill the IV.
    const crypto::Sha256Digest digest = crypto::sha256(plain);
    return {digest.begin(), digest.begin() + kIvBytes};
}

} // namespace zel
