#include "zel/product/product_config.h"

#include "zel/base/errors.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/engine/random.h"
#include "zel/product/game_defence.h"
#include "zel/product/version.h"

#include <initializer_list>

namespace zel {
namespace {

EngineLocal<std::shared_ptr<const ProductConfig>> instance;

bool readsDeveloperFile() {
    return Host::current().isEditor || Host::current().isBatchMode;
}

std::unique_ptr<const ProductInterface> chooseProduct() {
    const std::string tag = readsDeveloperFile() ? RunMode::fromDeveloperFile().ProductTag
                                                 : deref(Version::RunModeData()).ProductTag;
    if (tag == GameDefence::kProductTag) {
        return std::make_unique<GameDefence>();
    }
    return std::make_unique<GameDefault>();
}

/// A fixed text followed by random characters.
struct IdentifierPart {
    std::string_view text;
    int digits = 0;
    int lettersOrDigits = 0;
};

void appendRandom(std::string& text, int count, std::string_view alphabet) {
    for (int drawn = 0; drawn < count; ++drawn) {
        text += alphabet[Random::range(0, static_cast<int>(alphabet.size()))];
    }
}

std::string orRandom(std::string identifier, std::initializer_list<IdentifierPart> shape) {
    if (identifier.empty()) {
        for (const IdentifierPart& part : shape) {
            identifier += part.text;
            appendRandom(identifier, part.digits, "0123456789");
            appendRandom(identifier, part.lettersOrDigits, "0123456789abcdefghijklmnopqrstuvwxyz");
        }
    }
    return identifier;
}

} // namespace

ProductConfig::ProductConfig() : m_productConfig(chooseProduct()) {}

std::shared_ptr<const ProductConfig> ProductConfig::Instance() {
    if (readsDeveloperFile()) {
        return std::make_shared<ProductConfig>();
    }
    if (!*instance) {
        *instance = std::make_shared<ProductConfig>();
    }
    return *instance;
}

std::string ProductConfig::getProductTag() const {
    return m_productConfig->getProductTag();
}

std::string ProductConfig::getGameName() const {
    return m_productConfig->getGameName();
}

std::string ProductConfig::getPackageTag() const {
    return m_productConfig->getPackageTag();
}

std::string ProductConfig::getBundleId() const {
    return m_productConfig->getBundleId();
}

ServerConfig ProductConfig::getServerConfig() const {
    return m_productConfig->getServerConfig();
}

std::string ProductConfig::getGoogleConfig() const {
    return orRandom(m_productConfig->getGoogleConfig(), {{.digits = 12},
                                                         {.text = "-", .lettersOrDigits = 32},
                                                         {.text = ".apps.googleusercontent.com"}});
}

std::string ProductConfig::getSocialAppConfig() const {
    return orRandom(m_productConfig->getSocialAppConfig(),
                    {{.digits = 15}, {.text = ",", .lettersOrDigits = 32}});
}

std::string ProductConfig::getAttributionConfig() const {
    return orRandom(m_productConfig->getAttributionConfig(), {{.lettersOrDigits = 12}});
}

std::string ProductConfig::getAdsAppId() const {
    return orRandom(m_productConfig->getAdsAppId(),
                    {{.text = "ca-app-pub-", .digits = 16}, {.text = "~", .digits = 10}});
}

std::string ProductConfig::getKeystoreConfig() const {
    return m_productConfig->getKeystoreConfig();
}

std::string ProductConfig::getObfuscatorKey() const {
    return m_productConfig->getObfuscatorKey();
}

} // namespace zel
