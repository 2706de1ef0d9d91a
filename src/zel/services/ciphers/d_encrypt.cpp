/*
 * Encrypts texts to Base64 and decrypts them again. Both directions pass the key text through
 * MakeMD5, so they must be given the same text to arrive at the same cipher key.
 */
#include "zel/services/ciphers/d_encrypt.h"

#include "zel/base/text.h"
#include "zel/platform/crypto/cipher.h"
#include "zel/platform/crypto/digest.h"
#include "zel/platform/crypto/encoding.h"
#include "zel/product/product_settings.h"

namespace zel {

const std::string& DEncrypt::defaultKey() {
    return ProductSettings::current().text(ProductSetting::TextCipherKey);
}

std::string DEncrypt::Encrypt(std::string_view text, std::string_view key) {
    return crypto::toBase64(crypto::encryptTripleDesEcb(asBytes(text), MakeMD5(asBytes(key))));
}

std::string DEncrypt::Decrypt(std::string_view base64, std::string_view key) {
    try {
        const Bytes ciphertext = crypto::fromBase64(base64);
        return toValidUtf8(asText(crypto::decryptTripleDesEcb(ciphertext, MakeMD5(asBytes(key)))));
    } catch (const Error&) {
        // An encrypted empty text also decrypts to this, so a caller cannot tell it from a
        // failure.
        return {};
    }
}

Bytes DEncrypt::MakeMD5(ByteView bytes) {
    const crypto::Md5Digest digest = crypto::md5(bytes);
    // The 16 bytes of the digest are exactly the two 8-byte keys of two-key Triple-DES.
    return {digest.begin(), digest.end()};
}

} // namespace zel
