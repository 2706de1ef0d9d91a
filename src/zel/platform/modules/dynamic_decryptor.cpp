#include "zel/platform/modules/dynamic_decryptor.h"

#include "zel/platform/crypto/cipher.h"
#include "zel/platform/crypto/crypto_error.h"
#include "zel/platform/crypto/digest.h"
#include "zel/platform/crypto/secure_random.h"
#include "zel/platform/engine/engine_local.h"

#include <optional>

namespace zel {
namespace {

EngineLocal<std::optional<DynamicDecryptor>> installed;

} // namespace

DynamicDecryptor::DynamicDecryptor(ByteView keyAsset) {
    const crypto::Sha256Digest digest = crypto::sha256(keyAsset);
    m_key.assign(digest.begin(), digest.end());
}

void DynamicDecryptor::installDefault(DynamicDecryptor decryptor) {
    *installed = std::move(decryptor);
}

const DynamicDecryptor* DynamicDecryptor::findDefault() {
    const std::optional<DynamicDecryptor>& decryptor = *installed;
    return decryptor ? &*decryptor : nullptr;
}

Bytes DynamicDecryptor::decrypt(ByteView secret) const {
    if (secret.size() < crypto::kAesBlockBytes) {
        throw CryptoError("The secret is shorter than its IV.");
    }
    return crypto::decryptAesCbc(secret.subspan(crypto::kAesBlockBytes), m_key,
                                 secret.first(crypto::kAesBlockBytes));
}

Bytes DynamicDecryptor::encrypt(ByteView plain) const {
    Bytes secret = crypto::secureRandomBytes(crypto::kAesBlockBytes);
    const Bytes ciphertext = crypto::encryptAesCbc(plain, m_key, secret);
    secret.insert(secret.end(), ciphertext.begin(), ciphertext.end());
    return secret;
}

} // namespace zel
