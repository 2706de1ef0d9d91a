#pragma once

#include "zel/product/product_interface.h"

#include <memory>

namespace zel {

/// The way to the product that the run mode names. Where that product has no identifier for an
/// outside service, each call draws a new random one of the service's shape.
class ProductConfig final : public ProductInterface {
public:
    /// Inside the editor and in batch mode it reads the developer's run-mode file; elsewhere
    /// `Version::RunModeData` must be set.
    ProductConfig();

    /// Inside the editor and in batch mode a new one for each call, since the file may change.
    [[nodiscard]] static std::shared_ptr<const ProductConfig> Instance();

    [[nodiscard]] std::string getProductTag() const override;
    [[nodiscard]] std::string getGameName() const override;
    [[nodiscard]] std::string getPackageTag() const override;
    [[nodiscard]] std::string getBundleId() const override;
    [[nodiscard]] ServerConfig getServerConfig() const override;
    [[nodiscard]] std::string getGoogleConfig() const override;
    [[nodiscard]] std::string getSocialAppConfig() const override;
    [[nodiscard]] std::string getAttributionConfig() const override;
    [[nodiscard]] std::string getAdsAppId() const override;
    [[nodiscard]] std::string getKeystoreConfig() const override;
    [[nodiscard]] std::string getObfuscatorKey() const override;

private:
    std::unique_ptr<const ProductInterface> m_productConfig;
};

} // namespace zel
