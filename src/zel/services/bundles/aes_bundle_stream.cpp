/*
 * Decrypts what a file stream reads, in place in the caller's buffer, with copies of the product's
 * key and IV that are taken at construction and emptied on disposal.
 */
#include "zel/services/bundles/aes_bundle_stream.h"

#include "zel/base/format.h"
#include "zel/platform/crypto/cipher.h"
#include "zel/platform/crypto/crypto_error.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/product/product_settings.h"

#include <algorithm>

namespace zel {

ByteView AESBundleStream::DefaultKey() {
    return ProductSettings::current().bytes(ProductSetting::BundleStreamKey);
}

ByteView AESBundleStream::DefaultIV() {
    return ProductSettings::current().bytes(ProductSetting::BundleStreamIv);
}

AESBundleStream::AESBundleStream(std::string path, FileMode mode, FileAccess access,
                                 FileShare share)
    : FileStream(std::move(path), mode, access, share),
      m_key(toBytes(asText(DefaultKey()))),
      m_iv(toBytes(asText(DefaultIV()))) {}

// Each call starts again from the same IV, so reads must match the chunks that were encrypted one
// by one. If 48 bytes arrive and decrypt to 40, those overwrite the first 40, the last 8 stay as
// read, and 48 is returned.
int AESBundleStream::Read(std::span<std::uint8_t> buffer, int offset, int count) {
    const int received = FileStream::Read(buffer, offset, count);
    if (received > 0) {
        const std::span<std::uint8_t> chunk = buffer.subspan(offset, received);
        try {
            std::ranges::copy(crypto::decryptAesCbc(chunk, m_key, m_iv), chunk.begin());
        } catch (const CryptoError& error) {
            EngineLog::error(formatText("AES解密失败: {0}", error.what()));
        }
    }
    return received;
}

void AESBundleStream::Dispose(bool disposing) {
    if (disposing) {
        m_key.clear();
        m_iv.clear();
    }
    FileStream::Dispose(disposing);
}

} // namespace zel
