/*
 * Runs the readers of packaged data on fuzzed input: bundle payloads, bundle archives, manifests
 * and signed bytes. Each target names the error types that count as a refusal, checks with
 * `require` what must hold of the result, and returns whether the input was accepted. Payloads are
 * tried both as they came and with a correct tag, so that the code behind the tag check is reached
 * as well.
 */
#include "zel/base/text.h"
#include "zel/launch/modules/signature_loader_v2.h"
#include "zel/platform/crypto/crypto_error.h"
#include "zel/platform/crypto/digest.h"
#include "zel/platform/packages/bundle_archive.h"
#include "zel/platform/packages/package_manifest.h"
#include "zel/services/bundles/aes_file_decryption.h"

#include "fuzz/targets/target.h"
#include "support/test_engine.h"
#include "support/test_product.h"

#include <algorithm>

namespace zel::fuzz {
namespace {

using Format = EncryptedBundleFormat;

ByteView testKey(ProductSetting setting) {
    // Static because the function returns a view, and the settings behind it have to outlive the
    // call.
    static const ProductSettings settings = test::productSettings();
    return settings.bytes(setting);
}

/// As someone who holds the keys would ship it. No mutation gets past the tag otherwise.
Bytes withValidTag(ByteView payload) {
    Bytes tagged(payload.begin(), payload.end());
    // A shorter payload has no room for both parts and is returned unchanged, as cutting it below
    // would run out of range.
    if (payload.size() >= Format::kVersionOffset + Format::kTagBytes) {
        const ByteView untagged = payload.first(payload.size() - Format::kTagBytes);
        // The tag covers the bytes from the version up to the tag itself, and replaces the
        // payload's last bytes.
        std::ranges::copy(crypto::hmacSha256(testKey(ProductSetting::BundleHmacKey),
                                             untagged.subspan(Format::kVersionOffset)),
                          tagged.begin() + std::ssize(untagged));
    }
    return tagged;
}

bool isAuthenticated(ByteView payload) {
    bool wasEncrypted = false;
    // There are three outcomes: decrypted with the flag set, passed through unchanged with the
    // flag clear, or refused by an error, which must leave the flag clear too.
    const bool isSound = accepts<CryptoError>([&] {
        const Bytes plain = AESFileDecryption::TryDecryptPayload(
            payload, testKey(ProductSetting::BundleKey), testKey(ProductSetting::BundleHmacKey),
            wasEncrypted);
        require(wasEncrypted || std::ranges::equal(plain, payload), "A plain file is unchanged.");
    });
    require(isSound || !wasEncrypted, "A refused payload is not reported as authentic.");
    return wasEncrypted;
}

bool staysInItsFolder(std::string_view fileName) {
    // Barring a leading dot rules out "." and "..", while "a.b" passes. The separators would leave
    // the folder, and "?", "#" and "%" have a meaning of their own in an address.
    return !fileName.starts_with('.') && fileName.find_first_of("/\\?#%") == std::string_view::npos;
}

void inspect(const PackageManifest& manifest) {
    require(staysInItsFolder(PackageManifest::fileName(manifest.packageName(), manifest.version())),
            "A manifest's file name is safe in a path and in an address.");
    for (const BundleInfo& bundle : manifest.bundles()) {
        require(staysInItsFolder(bundle.fileName()), "So is a bundle's file name.");
        // If A needs B and C, and both need D, a manifest of these four may list 4 bundles for A
        // but not 5.
        require(manifest.withDependencies(bundle).size() <= manifest.bundles().size(),
                "No bundle is needed twice.");
        for (const std::string& location : bundle.assets) {
            // Compares addresses, so an asset listed in two bundles would fail for one of them.
            require(manifest.findBundleOf(location) == &bundle, "An asset leads to its bundle.");
        }
    }
    const std::string written = manifest.toJson();
    // Compares two written forms and not the input, whose spacing may differ.
    require(PackageManifest::parse(written).toJson() == written, "A manifest survives its cache.");
}

} // namespace

bool runBundlePayload(ByteView input) {
    const Bytes tagged = withValidTag(input);
    const bool isAuthentic = isAuthenticated(input);
    // If only the tag is wrong, `tagged` differs from the input, so the input must not count as
    // authentic. For a plain file both sides are false.
    require(isAuthentic == (isAuthenticated(tagged) && std::ranges::equal(input, tagged)),
            "Only a payload with the right tag is authentic.");
    return isAuthentic;
}

bool runBundleContainer(ByteView input) {
    return accepts<FormatError>([&] {
        const BundleArchive archive(Bytes(input.begin(), input.end()));
        for (const std::string& name : archive.names()) {
            require(archive.read(name) == archive.read(name), "An entry can be read again.");
        }
    });
}

bool runManifest(ByteView input) {
    std::optional<PackageManifest> manifest;
    if (accepts<FormatError>([&] { manifest = PackageManifest::parse(asText(input)); })) {
        inspect(*manifest);
    }
    return manifest.has_value();
}

/// The input is a line with the public key in Base64, and then the signed bytes.
bool runSignature(ByteView input) {
    const test::TestEngine engine;
    const std::string_view key = split(asText(input), "\n").front();
    // For "abc\nxyz" the key has 3 bytes and the signed part starts at 4. Without a line break the
    // key is the whole input, and the minimum keeps the start at its end, which leaves an empty
    // view.
    const ByteView signedBytes = input.subspan(std::min(key.size() + 1, input.size()));
    std::optional<Bytes> payload;
    accepts<FormatError, CryptoError, InvalidProgramError>(
        [&] { payload = SignatureLoaderV2(key).Verify(signedBytes); });
    require(!payload || std::ranges::equal(*payload,
                                           signedBytes.subspan(SignatureLoaderV2::kSignatureBytes)),
            "The payload is what follows the signature.");
    return payload.has_value();
}

} // namespace zel::fuzz
