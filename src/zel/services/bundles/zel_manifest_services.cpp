/*
 * Scrambles a manifest by XOR with a repeating key taken from the product settings.
 */
#include "zel/services/bundles/zel_manifest_services.h"

#include "zel/product/product_settings.h"

namespace zel {

Bytes ZelManifestServices::ProcessManifest(std::optional<ByteView> data) const {
    return XorProcess(data, ProductSettings::current().bytes(ProductSetting::ManifestKey));
}

Bytes ZelManifestServices::XorProcess(std::optional<ByteView> data, ByteView key) {
    if (!data) {
        throw ArgumentNullError("data");
    }
    // Without this check the remainder below would divide by zero.
    if (key.empty()) {
        throw ArgumentError("Key cannot be null or empty");
    }
    Bytes result(data->begin(), data->end());
    for (std::size_t index = 0; index < result.size(); ++index) {
        // The key starts over at its end: under a 3-byte key, byte 4 meets key byte 1.
        result[index] ^= key[index % key.size()];
    }
    return result;
}

} // namespace zel
