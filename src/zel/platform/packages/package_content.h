#pragma once

#include "zel/base/delegate.h"
#include "zel/platform/assets/asset_source.h"
#include "zel/platform/routines/fwd.h"

namespace zel {

class AssetBundle;

/// The assets of one version of a package, by location.
class PackageContent : public AssetSource {
public:
    /// A bundle stays open while anyone holds it.
    using OpenBundles = std::vector<std::shared_ptr<AssetBundle>>;

    [[nodiscard]] virtual const std::string& version() const = 0;
    [[nodiscard]] virtual bool contains(std::string_view location) const = 0;

    /// Whether the asset's bundle, or one that it depends on, has yet to be downloaded.
    [[nodiscard]] virtual bool needsDownload(std::string_view location) const = 0;

    /// Opens the bundles that the asset needs. Throws when one is missing or refused.
    [[nodiscard]] virtual OpenBundles openBundles(std::string_view location) = 0;

    /// The same over several frames, downloading what is missing. The caller keeps this alive.
    [[nodiscard]] virtual Task<OpenBundles> openBundlesAsync(std::string location,
                                                             Action<float> onProgress) = 0;

    /// As `load`, for an asset whose bundles are open.
    [[nodiscard]] virtual std::shared_ptr<Asset> loadOpened(std::string_view location,
                                                            AssetType type) = 0;
};

} // namespace zel
