#pragma once

#include "zel/base/errors.h"
#include "zel/platform/crypto/rsa_public_key.h"

#include <optional>

namespace zel {

class InvalidProgramError : public Error {
public:
    using Error::Error;
};

/// Checks payloads of the earlier module format, which carry an RSA signature under SHA-1 in front.
class SignatureLoaderV2 {
public:
    static constexpr std::size_t kSignatureBytes = 128;

    /// From a public-key blob in Base64. Throws `FormatError` or `CryptoError` for anything else.
    explicit SignatureLoaderV2(std::string_view publicKey);

    /// The payload; none without input, or with a logged error when the signature is wrong.
    /// Throws `InvalidProgramError` for input that is shorter than a signature.
    [[nodiscard]] std::optional<Bytes> Verify(std::optional<ByteView> signedBytes) const;

private:
    crypto::RsaPublicKey m_rsa;
};

} // namespace zel
