#pragma once

#include "zel/platform/packages/package_content.h"

namespace zel {

/// The content of editor simulation: the loose files that a package would be built from.
class SimulatedContent final : public PackageContent {
public:
    /// Throws `IoError` when there is no such folder.
    explicit SimulatedContent(std::string assetsFolder);

    [[nodiscard]] const std::string& version() const override { return m_version; }
    [[nodiscard]] bool contains(std::string_view location) const override;
    [[nodiscard]] bool needsDownload(std::string_view) const override { return false; }
    [[nodiscard]] OpenBundles openBundles(std::string_view) override { return {}; }
    [[nodiscard]] Task<OpenBundles> openBundlesAsync(std::string location,
                                                     Action<float> onProgress) override;
    [[nodiscard]] std::shared_ptr<Asset> loadOpened(std::string_view location,
                                                    AssetType type) override {
        return load(location, type);
    }
    [[nodiscard]] std::optional<Bytes> readFile(std::string_view location) override;

private:
    /// Empty for a location that does not lie below the folder.
    [[nodiscard]] std::string pathOf(std::string_view location) const;

    std::string m_folder;
    std::string m_version = "Simulated";
};

} // namespace zel
