/*
 * Finds, downloads and clears away a package's files in two places: the folder that came with the
 * game, which is only read, and a cache in the persistent data, which is used when there is a
 * server. Lookups try the built-in folder first. Manifests are parsed and matched against the
 * package and version asked for, whichever place they come from. Bundle files are named by hash,
 * so a lookup needs no version, and one cached file can serve several.
 */
#include "zel/platform/packages/package_store.h"

#include "zel/base/format.h"
#include "zel/base/ordered_set.h"
#include "zel/base/text.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/packages/asset_packages.h"
#include "zel/platform/packages/package_services.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/storage/folders.h"
#include "zel/platform/storage/paths.h"

namespace zel {
namespace {

constexpr std::string_view kPackagesFolder = "packages";

// The name becomes part of a path, so it is checked before it is joined. For "base" the result is
// the folder "packages/base" under the root.
std::string packageFolderIn(std::string_view root, std::string_view packageName) {
    if (!PackageManifest::isSafeName(packageName)) {
        throw ArgumentError(formatText("'{0}' is not a valid package name.", packageName));
    }
    return paths::join(paths::join(root, kPackagesFolder), packageName);
}

// Bundles and manifests are cached under these endings. `removeLeftovers` and `removeUnused` split
// the cache by this test, so a new kind of cached file must be added here or it is deleted as a
// leftover.
bool isFinishedFile(std::string_view name) {
    return name.ends_with(".bundle") || name.ends_with(".json");
}

} // namespace

// The folders are derived from the member and not from the parameter, which has been moved from by
// then, so `m_packageName` has to be declared before them. An unsafe package name throws here.
PackageStore::PackageStore(std::string packageName, PackageParameters parameters)
    : m_packageName(std::move(packageName)),
      m_parameters(std::move(parameters)),
      m_builtInFolder(builtInFolder(m_packageName)),
      m_cacheFolder(cacheFolder(m_packageName)) {
    if (hasServer() && !m_parameters.remote) {
        throw ArgumentError("This play mode needs remote services.");
    }
}

std::string PackageStore::builtInFolder(std::string_view packageName) {
    return packageFolderIn(Host::current().builtInDataPath, packageName);
}

std::string PackageStore::cacheFolder(std::string_view packageName) {
    return packageFolderIn(Host::current().persistentDataPath, packageName);
}

// Attempts 0, 2, 4 use the main address and 1, 3, 5 the fallback one.
std::string PackageStore::addressOf(std::string_view fileName, int attempt) const {
    const IRemoteServices& remote = deref(m_parameters.remote);
    return attempt % 2 == 0 ? remote.GetRemoteMainURL(fileName)
                            : remote.GetRemoteFallbackURL(fileName);
}

std::optional<std::string> PackageStore::builtInVersion() const {
    const std::optional<Bytes> file = files::tryRead(
        paths::join(m_builtInFolder, PackageManifest::versionFileName(m_packageName)));
    // Trimmed, so that a line break at the end of the file does not become part of the version.
    return file ? std::optional(std::string(trim(files::textOf(*file)))) : std::nullopt;
}

// Null means that there is no usable copy on the device. A broken built-in manifest throws,
// whereas a broken cached one is logged and treated as absent, since a cached file can be replaced
// from the server.
std::shared_ptr<const PackageManifest> PackageStore::findManifest(std::string_view version) const {
    const std::string name = PackageManifest::fileName(m_packageName, version);
    if (const std::optional<Bytes> builtIn = files::tryRead(paths::join(m_builtInFolder, name))) {
        return parseManifest(version, *builtIn);
    }
    if (!hasServer() || !files::exists(cachePath(name))) {
        return nullptr;
    }
    try {
        return parseManifest(version, files::read(cachePath(name)));
    } catch (const Error& error) {
        AssetPackages::logger().Warning(
            formatText("Ignoring the cached {0}: {1}", name, error.what()));
        return nullptr;
    }
}

std::shared_ptr<const PackageManifest> PackageStore::storeManifest(std::string_view version,
                                                                   ByteView file) const {
    // Parsed first, so a manifest that is malformed or belongs to another version throws before it
    // can reach the cache. The bytes are then stored just as they arrived.
    std::shared_ptr<const PackageManifest> manifest = parseManifest(version, file);
    files::writeAtomically(cachePath(PackageManifest::fileName(m_packageName, version)), file);
    return manifest;
}

std::shared_ptr<const PackageManifest> PackageStore::parseManifest(std::string_view version,
                                                                   ByteView file) const {
    auto manifest = std::make_shared<PackageManifest>(PackageManifest::parse(files::textOf(file)));
    // A well-formed manifest may still be the wrong one, for example when 1.2 is asked for and the
    // server answers with 1.1.
    if (manifest->packageName() != m_packageName || manifest->version() != version) {
        throw FormatError(formatText("The manifest is that of {0} {1}, not of {2} {3}.",
                                     manifest->packageName(), manifest->version(), m_packageName,
                                     version));
    }
    return manifest;
}

std::optional<std::string> PackageStore::findBundle(const BundleInfo& bundle) const {
    // The name is the content's hash, so a built-in bundle also serves a newer manifest that still
    // lists it, and nothing has to be downloaded for it.
    if (std::string path = paths::join(m_builtInFolder, bundle.fileName()); files::exists(path)) {
        return path;
    }
    // The hash was checked before the file got its name. A power cut can still leave it short.
    if (std::string path = cachePath(bundle.fileName());
        hasServer() && files::sizeOf(path) == bundle.size) {
        return path;
    }
    return std::nullopt;
}

// Size and hash come from the manifest and travel with the request, since the target's name claims
// that the content has this hash.
WebRequest PackageStore::download(const BundleInfo& bundle, int attempt, int stallSeconds) const {
    return WebRequest({.url = addressOf(bundle.fileName(), attempt),
                       .stallSeconds = stallSeconds,
                       .targetFile = cachePath(bundle.fileName()),
                       .expected = {{.size = bundle.size, .sha256 = bundle.hash}}});
}

// The manifest is dropped along with the bundle, as its entry may be what is wrong. `findManifest`
// then no longer finds that version in the cache. Built-in files are left alone.
void PackageStore::evict(const BundleInfo& bundle, const PackageManifest& manifest) const {
    if (hasServer()) {
        folders::tryRemove(cachePath(bundle.fileName()));
    }
    evict(manifest);
}

void PackageStore::evict(const PackageManifest& manifest) const {
    if (hasServer()) {
        folders::tryRemove(cachePath(PackageManifest::fileName(m_packageName, manifest.version())));
    }
}

// Goes by the ending alone, so a file that is still being written under a temporary name would be
// removed as well.
void PackageStore::removeLeftovers() const {
    for (const std::string& name : files::namesIn(m_cacheFolder)) {
        if (!isFinishedFile(name)) {
            folders::tryRemove(cachePath(name));
        }
    }
}

// Keeps the cached files of this one version. A bundle that an older version shares with it has
// the same file name and so stays; the older manifest goes. Files without a finished ending are
// left to `removeLeftovers`.
void PackageStore::removeUnused(const PackageManifest& manifest) const {
    OrderedSet<std::string> used{PackageManifest::fileName(m_packageName, manifest.version())};
    for (const BundleInfo& bundle : manifest.bundles()) {
        used.insert(bundle.fileName());
    }
    for (const std::string& name : files::namesIn(m_cacheFolder)) {
        if (isFinishedFile(name) && !used.contains(name)) {
            files::remove(cachePath(name));
        }
    }
}

// Joins without checking, so callers must pass a plain file name: one made by `PackageManifest` or
// `BundleInfo`, or one listed from the cache itself.
std::string PackageStore::cachePath(std::string_view fileName) const {
    return paths::join(m_cacheFolder, fileName);
}

} // namespace zel
