#include "zel/product/product_settings.h"

#include "zel/base/format.h"
#include "zel/base/json.h"
#include "zel/platform/crypto/encoding.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/regex/regex.h"

#include <bitset>

namespace zel {
namespace {

EngineLocal<ProductSettings> settings;

/// What a setting must look like: a text that matches a pattern, or else a number of bytes.
struct Form {
    std::string_view description;
    std::string_view pattern;
    std::size_t byteCount = 0;
};

Form formOf(ProductSetting setting) {
    using enum ProductSetting;
    switch (setting) {
    case BundleKey:
    case BundleHmacKey:
        return {.description = "32 bytes", .byteCount = 32};
    case BundleStreamKey:
    case BundleStreamIv:
    case ScramblerKey:
        return {.description = "16 bytes", .byteCount = 16};
    case ScramblerTable:
        return {.description = "the 256 byte values, each once", .byteCount = 256};
    case ManifestKey:
        return {"13 ASCII letters", "[A-Za-z]{13}"};
    case TextCipherKey:
        return {"13 lower-case ASCII letters", "[a-z]{13}"};
    case NetworkKey:
        return {"16 printable ASCII characters", "[ -~]{16}"};
    case ModulePublicKey:
        return {"200 Base64 characters", "[A-Za-z0-9+/]{198}=="};
    case TapCode:
        return {"12 characters, each 0 or 1", "[01]{12}"};
    case AttributionAppToken:
        return {"12 lower-case letters and digits", "[a-z0-9]{12}"};
    case TestAssetServerUrl:
    case DeployAssetServerUrl:
        return {"an address that ends in \"/\"", R"([^\s\p{C}]+/)"};
    case LocalServerUrl:
    case DevelopServerUrl:
    case PreDeployServerUrl:
    case DeployServerUrl:
    case DevelopHost:
    case StorePageUrl:
        return {"an address", R"([^\s\p{C}]+)"};
    }
    throw ProductSettingError(formatText("There is no product setting {0}.", setting));
}

bool hasEveryByteValue(ByteView bytes) {
    std::bitset<256> seen;
    for (const std::uint8_t byte : bytes) {
        seen.set(byte);
    }
    return seen.all();
}

bool isWellFormed(ProductSetting setting, std::string_view value) {
    const Form form = formOf(setting);
    if (!form.pattern.empty()) {
        return Regex(form.pattern).find(value) == value;
    }
    return value.size() == form.byteCount &&
           (setting != ProductSetting::ScramblerTable || hasEveryByteValue(asBytes(value)));
}

[[noreturn]] void refuse(ProductSetting setting) {
    throw ProductSettingError(
        formatText("The product setting {0} must be {1}.", setting, formOf(setting).description));
}

std::string decode(ProductSetting setting, const Json& value) {
    try {
        const bool isText = !formOf(setting).pattern.empty();
        return isText ? value.asString() : std::string(asText(crypto::fromHex(value.asString())));
    } catch (const FormatError&) {
        // The reader's own message could quote the secret.
        refuse(setting);
    }
}

} // namespace

ProductSettings& ProductSettings::current() {
    return *settings;
}

ProductSettings ProductSettings::fromJson(const Json& object) {
    ProductSettings read;
    for (const auto& [name, value] : object.asObject()) {
        const std::optional<ProductSetting> setting = parseEnum<ProductSetting>(name);
        if (!setting) {
            throw ProductSettingError(formatText("There is no product setting \"{0}\".", name));
        }
        read.set(*setting, decode(*setting, value));
    }
    return read;
}

ProductSettings& ProductSettings::set(ProductSetting setting, std::string_view value) {
    if (!isWellFormed(setting, value)) {
        refuse(setting);
    }
    m_values.set(setting, std::string(value));
    return *this;
}

const std::string& ProductSettings::text(ProductSetting setting) const {
    const std::string* const value = m_values.find(setting);
    if (value == nullptr) {
        throw ProductSettingError(
            formatText("The product setting {0} ({1}) is needed, but the host has not supplied it.",
                       setting, formOf(setting).description));
    }
    return *value;
}

} // namespace zel
