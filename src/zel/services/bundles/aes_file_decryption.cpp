/*
 * Turns a possibly encrypted file into a bundle, bytes or text. Each request gets its bytes from
 * `readPlain`, which reads the file and has `TryDecryptPayload` check and decrypt it; `serve`
 * wraps the request and turns an exception into a log line and an empty result.
 */
#include "zel/services/bundles/aes_file_decryption.h"

#include "zel/base/format.h"
#include "zel/base/little_endian.h"
#include "zel/base/text.h"
#include "zel/platform/crypto/cipher.h"
#include "zel/platform/crypto/crypto_error.h"
#include "zel/platform/crypto/digest.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/packages/asset_bundle.h"
#include "zel/platform/storage/files.h"

namespace zel {
namespace {

constexpr const char* kNotAuthentic = "HMAC 校验失败，文件可能被篡改";

struct PlainFile {
    Bytes bytes;
    bool isAuthenticated = false;
};

PlainFile readPlain(const DecryptFileInfo& file) {
    const Bytes payload = files::read(file.filePath);
    const ByteView aesKey = AESFileDecryption::DefaultKey();
    PlainFile plain;
    plain.bytes = AESFileDecryption::TryDecryptPayload(
        payload, aesKey, AESFileDecryption::HmacKey(), plain.isAuthenticated);
    // A file outside the encrypted format comes back as it is with the flag clear. That is
    // accepted for other bundles, but one whose name is of the encrypted class must have been
    // authenticated.
    if (!plain.isAuthenticated && AESFileDecryption::isOfEncryptedClass(file.bundleName)) {
        throw CryptoError(kNotAuthentic);
    }
    return plain;
}

/// The request's result, or an empty one once its failure has been logged.
template <class Request>
std::invoke_result_t<Request> serve(std::string_view failurePrefix, Request request) {
    try {
        return request();
    } catch (const std::exception& error) {
        EngineLog::error(formatText("{0}{1}", failurePrefix, error.what()));
        return {};
    }
}

} // namespace

DecryptResult AESFileDecryption::LoadAssetBundle(const DecryptFileInfo& file) const {
    return serve("加载解密AB失败: ", [&] {
        PlainFile plain = readPlain(file);
        return DecryptResult{.bundle =
                                 AssetBundle::loadFromMemory(std::move(plain.bytes), file.crc),
                             .isAuthenticated = plain.isAuthenticated};
    });
}

DecryptResult AESFileDecryption::LoadAssetBundleAsync(const DecryptFileInfo& file) const {
    return serve("异步加载解密AB失败: ", [&] {
        PlainFile plain = readPlain(file);
        // The bytes move into the request, which owns them until the bundle is opened; `mutable`
        // lets it move them on.
        BundleCreateRequest request([bytes = std::move(plain.bytes), crc = file.crc]() mutable {
            return AssetBundle::loadFromMemory(std::move(bytes), crc);
        });
        return DecryptResult{.request = std::move(request),
                             .isAuthenticated = plain.isAuthenticated};
    });
}

std::optional<Bytes> AESFileDecryption::ReadFileData(const DecryptFileInfo& file) const {
    return serve("读取解密文件数据失败: ", [&] { return std::optional(readPlain(file).bytes); });
}

std::optional<std::string> AESFileDecryption::ReadFileText(const DecryptFileInfo& file) const {
    return serve("读取解密文本失败: ", [&] {
        // A failure to read has been logged by `ReadFileData` and arrives here as no value, so it
        // is not logged twice.
        const std::optional<Bytes> data = ReadFileData(file);
        return data ? std::optional(toValidUtf8(asText(*data))) : std::nullopt;
    });
}

Bytes AESFileDecryption::TryDecryptPayload(ByteView payload, ByteView aesKey, ByteView hmacKey,
                                           bool& isEncrypted) {
    isEncrypted = false;
    // The length comes first, so that reading the magic and cutting off the tag stay within the
    // payload. A payload of exactly this minimum passes the length test, but is refused further
    // down for its empty ciphertext.
    if (payload.size() < kCiphertextOffset + kTagBytes ||
        readLittleEndian<std::uint32_t>(payload) != AbMagic) {
        return {payload.begin(), payload.end()};
    }
    if (const int version = payload[kVersionOffset]; version != AbVersion) {
        throw CryptoError(formatText("不支持的加密版本: {0}", version));
    }
    const ByteView untagged = payload.first(payload.size() - kTagBytes);
    const ByteView ciphertext = untagged.subspan(kCiphertextOffset);
    if (ciphertext.empty()) {
        throw CryptoError("加密负载长度无效");
    }
    // The tag covers the version byte through the end of the ciphertext, but not the magic.
    const auto tag = crypto::hmacSha256(hmacKey, untagged.subspan(kVersionOffset));
    if (!crypto::equalInConstantTime(tag, payload.last(kTagBytes))) {
        throw CryptoError(kNotAuthentic);
    }
    Bytes plain = crypto::decryptAesCbc(ciphertext, aesKey, payload.subspan(kIvOffset, kIvBytes));
    // Set last, so the flag stays clear if decryption throws.
    isEncrypted = true;
    return plain;
}

} // namespace zel
