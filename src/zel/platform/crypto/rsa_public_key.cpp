/*
 * Loads an RSA public key from a blob and checks SHA-1 signatures with it through OpenSSL. Copies
 * of a key object share one library key, which is freed with the last of them.
 */
#include "zel/platform/crypto/rsa_public_key.h"

#include "zel/platform/crypto/library_status.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace zel::crypto {

using detail::require;

RsaPublicKey RsaPublicKey::fromBlob(ByteView blob) {
    const std::uint8_t* cursor = blob.data();
    std::shared_ptr<EVP_PKEY> key(b2i_PublicKey(&cursor, std::ssize(blob)), EVP_PKEY_free);
    // `b2i_PublicKey` also accepts DSA blobs, so the kind of key has to be checked as well.
    require(key && EVP_PKEY_is_a(key.get(), "RSA") == 1);
    return RsaPublicKey(std::move(key));
}

bool RsaPublicKey::verifySha1(ByteView data, ByteView signature) const {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                          EVP_MD_CTX_free);
    require(context &&
            EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha1(), nullptr, m_key.get()) == 1);
    // A signature that does not match, or is malformed, is an answer and not an error. Only a
    // failed setup throws.
    const bool isValid = EVP_DigestVerify(context.get(), signature.data(), signature.size(),
                                          data.data(), data.size()) == 1;
    // A failed check leaves entries in the library's shared error queue.
    ERR_clear_error();
    return isValid;
}

} // namespace zel::crypto
