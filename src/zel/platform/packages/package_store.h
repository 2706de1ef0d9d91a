#pragma once

#include "zel/platform/net/web_request.h"
#include "zel/platform/packages/package_manifest.h"
#include "zel/platform/packages/package_parameters.h"

namespace zel {

/// The three places where a packed package's files can be: the built-in folder, the download cache
/// and the server. The files have the same names in each.
class PackageStore {
public:
    /// Throws for a name that is not safe, and for a mode that lacks its remote services.
    PackageStore(std::string packageName, PackageParameters parameters);

    // Below the host's folders of built-in and of persistent data.
    [[nodiscard]] static std::string builtInFolder(std::string_view packageName);
    [[nodiscard]] static std::string cacheFolder(std::string_view packageName);

    [[nodiscard]] const std::string& packageName() const { return m_packageName; }
    [[nodiscard]] bool hasServer() const { return m_parameters.playMode != PlayMode::Offline; }
    [[nodiscard]] const IDecryptionServices* decryption() const {
        return m_parameters.decryption.get();
    }

    /// The main address for attempts 0, 2, 4 and so on; the fallback for the others.
    [[nodiscard]] std::string addressOf(std::string_view fileName, int attempt) const;

    /// None when no package is built in.
    [[nodiscard]] std::optional<std::string> builtInVersion() const;

    /// The built-in or cached manifest, or null. A damaged one in the cache counts as absent.
    [[nodiscard]] std::shared_ptr<const PackageManifest>
    findManifest(std::string_view version) const;

    /// Checks a downloaded manifest, which throws `FormatError`, and only then caches it.
    [[nodiscard]] std::shared_ptr<const PackageManifest> storeManifest(std::string_view version,
                                                                       ByteView file) const;

    /// The path of the bundle's file, or none when it is not on the device.
    [[nodiscard]] std::optional<std::string> findBundle(const BundleInfo& bundle) const;
    [[nodiscard]] bool needsDownload(const BundleInfo& bundle) const {
        return hasServer() && !findBundle(bundle);
    }

    [[nodiscard]] WebRequest download(const BundleInfo& bundle, int attempt,
                                      int stallSeconds) const;

    /// Drops a bundle that would not open from the cache, and with it the manifest, since either
    /// may be at fault. The next update fetches both again.
    void evict(const BundleInfo& bundle, const PackageManifest& manifest) const;

    /// Drops a manifest from the cache, so that the next update fetches it again.
    void evict(const PackageManifest& manifest) const;

    /// Deletes the partial files that a killed process left in the cache.
    void removeLeftovers() const;

    /// Deletes the cached bundles and manifests that this manifest has no use for.
    void removeUnused(const PackageManifest& manifest) const;

private:
    [[nodiscard]] std::string cachePath(std::string_view fileName) const;
    [[nodiscard]] std::shared_ptr<const PackageManifest> parseManifest(std::string_view version,
                                                                       ByteView file) const;

    std::string m_packageName;
    PackageParameters m_parameters;
    std::string m_builtInFolder;
    std::string m_cacheFolder;
};

} // namespace zel
