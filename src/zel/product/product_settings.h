#pragma once

#include "zel/base/bytes.h"
#include "zel/base/enum.h"
#include "zel/base/errors.h"
#include "zel/base/ordered_map.h"

#include <string>

namespace zel {

class Json;

/// The keys, tokens and addresses of a product. docs/formats/product-settings.md has their forms.
ZEL_ENUM(ProductSetting, BundleKey, BundleHmacKey, BundleStreamKey, BundleStreamIv, ManifestKey,
         TextCipherKey, ScramblerTable, ScramblerKey, NetworkKey, ModulePublicKey, TapCode,
         AttributionAppToken, LocalServerUrl, DevelopServerUrl, PreDeployServerUrl, DeployServerUrl,
         DevelopHost, TestAssetServerUrl, DeployAssetServerUrl, StorePageUrl);

/// A setting is missing or malformed. The message names it and never shows its value.
class ProductSettingError : public Error {
public:
    using Error::Error;
};

/// What the host tells the library about its product. The library has no defaults of its own.
///
/// A value is checked when it is set, so a wrong one stops the host at its start. One that is left
/// out is an error only when it is needed. Both throw `ProductSettingError`.
class ProductSettings {
public:
    /// Those of the running engine; empty until the host fills or assigns them.
    [[nodiscard]] static ProductSettings& current();

    /// From an object with one text for each setting, under its name. Bytes are in hexadecimal.
    [[nodiscard]] static ProductSettings fromJson(const Json& object);

    ProductSettings& set(ProductSetting setting, std::string_view value);
    ProductSettings& set(ProductSetting setting, ByteView value) {
        return set(setting, asText(value));
    }

    [[nodiscard]] bool has(ProductSetting setting) const { return m_values.contains(setting); }

    // Valid until the settings next change.
    [[nodiscard]] const std::string& text(ProductSetting setting) const;
    [[nodiscard]] ByteView bytes(ProductSetting setting) const { return asBytes(text(setting)); }

private:
    OrderedMap<ProductSetting, std::string> m_values;
};

} // namespace zel
