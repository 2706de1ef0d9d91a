#pragma once

#include "zel/base/bytes.h"

#include <memory>

struct evp_pkey_st;

namespace zel::crypto {

/// The public half of an RSA key, for checking signatures.
class RsaPublicKey {
public:
    /// Reads a CryptoAPI public-key blob (type 6, version 2, magic "RSA1"), as
    /// `openssl rsa -pubout -outform MSBLOB` writes it. Throws `CryptoError` for anything else.
    [[nodiscard]] static RsaPublicKey fromBlob(ByteView blob);

    /// Whether `signature` is this key's RSASSA-PKCS1-v1_5 signature of `data` under SHA-1.
    [[nodiscard]] bool verifySha1(ByteView data, ByteView signature) const;

private:
    explicit RsaPublicKey(std::shared_ptr<evp_pkey_st> key) : m_key(std::move(key)) {}

    std::shared_ptr<evp_pkey_st> m_key;
};

} // namespace zel::crypto
