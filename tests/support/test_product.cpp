/*
 * Fills a complete set of product settings with fixed, reproducible values. Keys and tables come
 * from a simple byte sequence whose start differs for each setting, so that no two of them begin
 * alike, and the server addresses use reserved names that do not resolve.
 */
#include "support/test_product.h"

#include "zel/platform/crypto/encoding.h"

namespace zel::test {
namespace {

/// An odd step visits every byte value once in 256.
Bytes steppedBytes(int count, int first) {
    Bytes bytes;
    for (int index = 0; index < count; ++index) {
        // The cast keeps the low eight bits. Starting at 1 the bytes run 1, 38, 75 and so on to
        // 223, and the next sum, 260, wraps to 4. At a count of 256 the result is therefore a
        // permutation of all byte values.
        bytes.push_back(static_cast<std::uint8_t>(first + 37 * index));
    }
    return bytes;
}

std::string publicKey() {
    constexpr std::size_t kModulusBytes = 128;
    Bytes blob = crypto::fromHex("0602000000a40000525341310004000001000100");
    // `resize` takes the total size, so 128 filler bytes follow the 20 of the header, 148 in all.
    blob.resize(blob.size() + kModulusBytes, 0xC5);
    return crypto::toBase64(blob);
}

} // namespace

ProductSettings productSettings() {
    using enum ProductSetting;
    ProductSettings settings;
    settings.set(BundleKey, steppedBytes(32, 1))
        .set(BundleHmacKey, steppedBytes(32, 2))
        .set(BundleStreamKey, steppedBytes(16, 3))
        .set(BundleStreamIv, steppedBytes(16, 4))
        .set(ManifestKey, "TestManifests")
        .set(TextCipherKey, "testcipherkey")
        .set(ScramblerTable, steppedBytes(256, 5))
        .set(ScramblerKey, steppedBytes(16, 6))
        .set(NetworkKey, "test-network-key")
        .set(ModulePublicKey, publicKey())
        .set(TapCode, "010011000111")
        .set(AttributionAppToken, "testtoken123")
        .set(LocalServerUrl, "http://local.invalid")
        .set(DevelopServerUrl, "http://develop.invalid")
        .set(PreDeployServerUrl, "http://test.invalid:8080")
        .set(DeployServerUrl, "https://deploy.invalid")
        .set(DevelopHost, "host.invalid")
        .set(TestAssetServerUrl, "http://test-assets.invalid/")
        .set(DeployAssetServerUrl, "https://assets.invalid/")
        .set(StorePageUrl, "https://store.invalid/zel");
    return settings;
}

} // namespace zel::test
