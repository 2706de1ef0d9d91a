#pragma once

#include "zel/platform/packages/package_content.h"
#include "zel/platform/packages/package_manifest.h"
#include "zel/platform/packages/package_services.h"

namespace zel {

class PackageStore;

/// The content that one manifest describes. Each asset is read from the bundle that the manifest
/// names for it, and from no other.
class BundleContent final : public PackageContent {
public:
    BundleContent(std::shared_ptr<const PackageStore> store,
                  std::shared_ptr<const PackageManifest> manifest);

    [[nodiscard]] const std::string& version() const override { return m_manifest->version(); }
    [[nodiscard]] bool contains(std::string_view location) const override;
    [[nodiscard]] bool needsDownload(std::string_view location) const override;
    [[nodiscard]] OpenBundles openBundles(std::string_view location) override;
    [[nodiscard]] Task<OpenBundles> openBundlesAsync(std::string location,
                                                     Action<float> onProgress) override;
    [[nodiscard]] std::shared_ptr<Asset> loadOpened(std::string_view location,
                                                    AssetType type) override;
    [[nodiscard]] std::optional<Bytes> readFile(std::string_view location) override;

private:
    struct Opened {
        std::weak_ptr<AssetBundle> bundle;
        bool isAuthenticated = false;
    };

    [[nodiscard]] std::vector<const BundleInfo*> bundlesFor(std::string_view location) const;
    [[nodiscard]] std::shared_ptr<AssetBundle> findOpen(const BundleInfo& info) const;
    [[nodiscard]] std::shared_ptr<AssetBundle> open(const BundleInfo& info);
    [[nodiscard]] Task<std::shared_ptr<AssetBundle>> openAsync(const BundleInfo* info);

    /// Throws for a bundle that is not on the device.
    [[nodiscard]] DecryptFileInfo locate(const BundleInfo& info) const;

    /// Throws for an encrypted bundle when there is no service to open it.
    [[nodiscard]] bool needsDecryption(const BundleInfo& info) const;

    /// Records a bundle as open. Throws for a null one, which was refused.
    std::shared_ptr<AssetBundle> accept(const BundleInfo& info, std::shared_ptr<AssetBundle> bundle,
                                        bool isAuthenticated);

    std::shared_ptr<const PackageStore> m_store;
    std::shared_ptr<const PackageManifest> m_manifest;
    OrderedMap<std::string, Opened> m_opened;
    OrderedMap<std::string, std::weak_ptr<const DecryptResult>> m_decrypting;
};

} // namespace zel
