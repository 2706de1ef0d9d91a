#pragma once

#include "zel/product/server_config.h"

namespace zel {

/// What the launch and the logic module know of a product: its names, its servers and the
/// identifiers by which outside services know it.
class ProductInterface {
public:
    virtual ~ProductInterface() = default;

    [[nodiscard]] virtual std::string getProductTag() const = 0;
    [[nodiscard]] virtual std::string getGameName() const = 0;
    [[nodiscard]] virtual std::string getPackageTag() const = 0;
    [[nodiscard]] virtual std::string getBundleId() const = 0;

    /// The endpoints of the run mode's entrance, made anew by every call.
    [[nodiscard]] virtual ServerConfig getServerConfig() const = 0;

    /// The client identifier for the sign-in service.
    [[nodiscard]] virtual std::string getGoogleConfig() const = 0;

    /// The social network's application identifier and client token, joined by a comma.
    [[nodiscard]] virtual std::string getSocialAppConfig() const = 0;
    [[nodiscard]] virtual std::string getAttributionConfig() const = 0;
    [[nodiscard]] virtual std::string getAdsAppId() const = 0;
    [[nodiscard]] virtual std::string getKeystoreConfig() const = 0;

    /// The salt of `Md5Util::GetSaltedMD5`.
    [[nodiscard]] virtual std::string getObfuscatorKey() const = 0;
};

} // namespace zel
