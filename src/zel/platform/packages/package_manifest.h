#pragma once

#include "zel/base/ordered_map.h"

#include <string>
#include <vector>

namespace zel {

/// What a manifest says about one bundle.
struct BundleInfo {
    std::string name;
    std::int64_t size = 0; ///< Of the file as it is shipped, in bytes.
    std::string hash;      ///< SHA-256 of the file as it is shipped, in lower-case hexadecimal.
    std::uint32_t crc = 0; ///< CRC-32 of the archive before any encryption.
    bool isEncrypted = false;
    std::vector<std::string> assets;       ///< Locations.
    std::vector<std::string> dependencies; ///< Names of the bundles that its assets refer to.

    /// Files are named by their content, so that versions share the bundles that did not change.
    [[nodiscard]] std::string fileName() const { return hash + ".bundle"; }
};

/// The bundles of one version of a package; see docs/formats/packages.md.
///
/// A manifest comes from the network. Every name in one that goes into a path or an address has
/// been checked by the time that it exists.
class PackageManifest {
public:
    /// Throws `FormatError` for an unsafe name, a repeated bundle or asset, or an unknown
    /// dependency.
    PackageManifest(std::string packageName, std::string version, std::vector<BundleInfo> bundles);

    /// Throws `FormatError`.
    [[nodiscard]] static PackageManifest parse(std::string_view json);
    [[nodiscard]] std::string toJson() const;

    /// Whether a package name or a version may be part of a file name and of an address.
    [[nodiscard]] static bool isSafeName(std::string_view name);

    // Both throw `FormatError` for a name that is not safe.
    [[nodiscard]] static std::string fileName(std::string_view packageName,
                                              std::string_view version);
    [[nodiscard]] static std::string versionFileName(std::string_view packageName);

    [[nodiscard]] const std::string& packageName() const { return m_packageName; }
    [[nodiscard]] const std::string& version() const { return m_version; }
    [[nodiscard]] const std::vector<BundleInfo>& bundles() const { return m_bundles; }

    /// Null when no bundle holds the asset.
    [[nodiscard]] const BundleInfo* findBundleOf(std::string_view location) const;

    /// The bundle itself, then everything that it depends on, directly or not.
    [[nodiscard]] std::vector<const BundleInfo*> withDependencies(const BundleInfo& bundle) const;

private:
    void indexBundle(std::size_t index);

    std::string m_packageName;
    std::string m_version;
    std::vector<BundleInfo> m_bundles;
    OrderedMap<std::string, std::size_t> m_bundleByName;
    OrderedMap<std::string, std::size_t> m_bundleByLocation;
};

} // namespace zel
