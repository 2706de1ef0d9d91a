#pragma once

#include "zel/platform/packages/asset_handle.h"
#include "zel/platform/packages/asset_info.h"
#include "zel/platform/packages/package_parameters.h"
#include "zel/platform/packages/resource_downloader.h"
#include "zel/platform/packages/scene_handle.h"

namespace zel {

/// A request for the newest version of a package.
class VersionRequest final : public AsyncOperation {
public:
    /// Empty until the request has succeeded.
    [[nodiscard]] const std::string& packageVersion() const { return m_version; }

private:
    friend class ResourcePackage;

    std::string m_version;
};

/// One asset package; `AssetPackages` makes and owns it.
///
/// A launch initialises it, settles on a version, updates the manifest to that version and runs a
/// downloader. The built-in version, if there is one, can be loaded from as soon as it is
/// initialised. Before that, operations fail and no location is valid. Time-outs are real seconds.
class ResourcePackage {
public:
    explicit ResourcePackage(std::string name);
    ResourcePackage(const ResourcePackage&) = delete;
    ResourcePackage& operator=(const ResourcePackage&) = delete;
    ~ResourcePackage();

    [[nodiscard]] const std::string& name() const { return m_name; }

    /// That of the manifest in use; empty while there is none.
    [[nodiscard]] std::string_view version() const;

    /// Stands in for a build in editor simulation: the folder that the assets are read from.
    [[nodiscard]] static std::string simulateBuild();

    /// May be repeated after a failure.
    std::shared_ptr<AsyncOperation> initializeAsync(PackageParameters parameters);
    [[nodiscard]] OperationStatus initializeStatus() const;

    [[nodiscard]] std::shared_ptr<VersionRequest> requestVersionAsync(int timeoutSeconds);

    /// Takes the manifest from the device if it is there. A failure leaves the old one in use, and
    /// assets that are loaded already stay as they are in any case.
    std::shared_ptr<AsyncOperation> updateManifestAsync(std::string version, int timeoutSeconds);

    /// For a manifest that led to a failure. It stays in use, but the next update to its version
    /// asks the server again: one bad answer must not spoil that version on this device for good.
    void doubtManifest() const;

    /// For every bundle of the manifest in use that the device lacks.
    [[nodiscard]] std::shared_ptr<ResourceDownloader>
    createDownloader(const DownloadSettings& settings) const;

    /// Deletes the cached files that the manifest in use does not list.
    std::shared_ptr<AsyncOperation> clearUnusedCacheFilesAsync();

    [[nodiscard]] bool isLocationValid(std::string_view location) const;
    [[nodiscard]] AssetInfo assetInfo(std::string_view location) const;
    [[nodiscard]] bool needsDownload(const AssetInfo& asset) const;

    /// The handle is done on return. It has failed if the asset has yet to be downloaded.
    [[nodiscard]] std::shared_ptr<AssetHandle> loadAssetSync(std::string_view location,
                                                             AssetType type);

    /// Downloads what the asset needs.
    [[nodiscard]] std::shared_ptr<AssetHandle> loadAssetAsync(std::string_view location,
                                                              AssetType type);

    [[nodiscard]] std::shared_ptr<SceneHandle> loadSceneAsync(std::string_view location,
                                                              SceneLoadOptions options);

private:
    Task<> findVersion(VersionRequest* request, int timeoutSeconds);
    Task<> updateManifest(std::string version, int timeoutSeconds);

    /// A small file from the server's main address, or else from its fallback.
    Task<Bytes> fetch(std::string fileName, int timeoutSeconds);

    void initialize(const PackageParameters& parameters);
    void requireInitialized() const;
    void useManifest(std::shared_ptr<const PackageManifest> manifest);

    std::string m_name;
    std::shared_ptr<AsyncOperation> m_initialization;
    std::shared_ptr<const PackageStore> m_store;       ///< Null in editor simulation.
    std::shared_ptr<const PackageManifest> m_manifest; ///< Null in editor simulation.
    std::shared_ptr<PackageContent> m_content;
};

} // namespace zel
