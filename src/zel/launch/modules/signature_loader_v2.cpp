#include "zel/launch/modules/signature_loader_v2.h"

#include "zel/platform/crypto/encoding.h"
#include "zel/platform/engine/engine_log.h"

namespace zel {

SignatureLoaderV2::SignatureLoaderV2(std::string_view publicKey)
    : m_rsa(crypto::RsaPublicKey::fromBlob(crypto::fromBase64(publicKey))) {}

std::optional<Bytes> SignatureLoaderV2::Verify(std::optional<ByteView> signedBytes) const {
    if (!signedBytes) {
        return std::nullopt;
    }
    if (signedBytes->size() < kSignatureBytes) {
        throw InvalidProgramError("signature length less than 128!");
    }
    const ByteView payload = signedBytes->subspan(kSignatureBytes);
    if (!m_rsa.verifySha1(payload, signedBytes->first(kSignatureBytes))) {
        EngineLog::error("The payload's signature is invalid.");
        return std::nullopt;
    }
    return Bytes(payload.begin(), payload.end());
}

} // namespace zel
