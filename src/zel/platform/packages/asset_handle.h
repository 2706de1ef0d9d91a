#pragma once

#include "zel/platform/packages/async_operation.h"
#include "zel/platform/packages/package_content.h"

namespace zel {

/// One load of an asset. While it is valid and held, the asset and its bundles stay in memory.
class AssetHandle : public AsyncOperation {
public:
    /// Without content, which is a package that has no manifest yet, the load fails.
    AssetHandle(std::shared_ptr<PackageContent> content, std::string location, AssetType type);

    /// Null until the load has succeeded, and again after `release`.
    [[nodiscard]] const std::shared_ptr<Asset>& asset() const { return m_asset; }

    /// False after `release`.
    [[nodiscard]] bool isValid() const { return !m_isReleased; }

    /// Lets go of the asset, or gives up loading it.
    void release();

protected:
    [[nodiscard]] virtual Task<> load();

private:
    friend class ResourcePackage;

    void loadNow();

    /// A location that the package does not have fails at once.
    void beginLoad();

    [[nodiscard]] PackageContent& requireContent() const;
    void decode(PackageContent::OpenBundles bundles);

    std::shared_ptr<PackageContent> m_content;
    std::string m_location;
    AssetType m_type;
    std::shared_ptr<Asset> m_asset;
    PackageContent::OpenBundles m_bundles;
    bool m_isReleased = false;
};

} // namespace zel
