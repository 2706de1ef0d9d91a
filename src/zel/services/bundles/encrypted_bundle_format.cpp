/*
 * Fetches the two bundle keys from the current product settings at each call, and tells by name
 * which bundles are encrypted.
 */
#include "zel/services/bundles/encrypted_bundle_format.h"

#include "zel/base/text.h"
#include "zel/product/product_settings.h"

#include <algorithm>

namespace zel {

ByteView EncryptedBundleFormat::DefaultKey() {
    return ProductSettings::current().bytes(ProductSetting::BundleKey);
}

ByteView EncryptedBundleFormat::HmacKey() {
    return ProductSettings::current().bytes(ProductSetting::BundleHmacKey);
}

bool EncryptedBundleFormat::isOfEncryptedClass(std::string_view bundleName) {
    // One keyword anywhere in the name is enough: "ui_config_main" matches through "config".
    return std::ranges::any_of(EncryptBundleKeywords,
                               [&](std::string_view word) { return contains(bundleName, word); });
}

} // namespace zel
