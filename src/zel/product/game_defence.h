#pragma once

#include "zel/product/product_interface.h"

namespace zel {

/// The product that is shipped. Its server addresses are product settings.
class GameDefence : public ProductInterface {
public:
    static constexpr std::string_view kProductTag = "Defence";
    static constexpr std::string_view kBundleId = "com.brenvik.zel";

    [[nodiscard]] std::string getProductTag() const override { return std::string(kProductTag); }
    [[nodiscard]] std::string getGameName() const override { return "Quorvantis"; }
    [[nodiscard]] std::string getPackageTag() const override { return {}; }
    [[nodiscard]] std::string getBundleId() const override { return std::string(kBundleId); }
    [[nodiscard]] ServerConfig getServerConfig() const override;
    [[nodiscard]] std::string getGoogleConfig() const override { return {}; }
    [[nodiscard]] std::string getSocialAppConfig() const override { return {}; }
    [[nodiscard]] std::string getAttributionConfig() const override { return {}; }
    [[nodiscard]] std::string getAdsAppId() const override { return {}; }
    [[nodiscard]] std::string getKeystoreConfig() const override { return {}; }
    [[nodiscard]] std::string getObfuscatorKey() const override { return {}; }

    [[nodiscard]] virtual std::string getUploadAddress() const { return {}; }
};

/// The product of a run mode with any other tag.
class GameDefault : public GameDefence {};

} // namespace zel
