/*
 * Turns a folder of loose assets into publishable bundles plus a manifest. The folder is walked
 * first, so that the full set of locations is known before any bundle is packed; references
 * between assets are recognised by looking texts up in that set. Locations are then grouped by
 * folder, and each group is archived, staged, offered to the encryption service and written out
 * under its content hash. What comes back describes each bundle and goes into the manifest, which
 * is written after the bundles it names. Sorted containers carry the data between the steps, so
 * the order in which the file system lists names does not matter.
 */
#include "zel/platform/packages/package_builder.h"

#include "zel/base/format.h"
#include "zel/base/json.h"
#include "zel/base/text.h"
#include "zel/platform/crypto/digest.h"
#include "zel/platform/crypto/encoding.h"
#include "zel/platform/crypto/secure_random.h"
#include "zel/platform/packages/asset_location.h"
#include "zel/platform/packages/bundle_archive.h"
#include "zel/platform/packages/encryption_services.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/storage/folders.h"
#include "zel/platform/storage/paths.h"

#include <algorithm>
#include <map>
#include <set>

namespace zel {
namespace {

/// Holds the plain bundles for the encryption service, away from the output: they must never be
/// published.
class StagingFolder {
public:
    // Eight random bytes give 16 hexadecimal digits, so that builds running at the same time do
    // not share a folder.
    StagingFolder()
        : m_path(paths::join(folders::temporary(),
                             "zel-pack-" + crypto::toHex(crypto::secureRandomBytes(8)))) {}
    // A copy would name the same folder, and the first of the two to be destroyed would remove it
    // under the other.
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;
    ~StagingFolder() { folders::tryRemove(m_path); }

    [[nodiscard]] const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// For example, "Assets/Art/UI/hero.png" gives "assets_art_ui.bundle". Folders that differ only in
// case get the same name, and their assets share one bundle.
std::string bundleNameOf(std::string_view location) {
    return replaceAll(toLowerAscii(paths::folder(location)), "/", "_") + ".bundle";
}

class PackageBuilder {
public:
    PackageBuilder(const PackageBuild& build, const IEncryptionServices& encryption)
        : m_build(build), m_encryption(encryption) {}

    PackageManifest run() {
        // Made before any work, because this call throws for an unsafe package name or version,
        // and at this point nothing has been written.
        const std::string manifestName =
            PackageManifest::fileName(m_build.packageName, m_build.version);
        collectAssets({});
        if (m_locations.empty()) {
            throw IoError(formatText("There are no assets in \"{0}\".", m_build.assetsFolder));
        }
        // Packing publishes the bundles as it goes; the constructor then checks the finished list,
        // so an inconsistent one throws before the manifest is written.
        PackageManifest manifest(m_build.packageName, m_build.version, buildBundles());
        publish(manifestName, asBytes(manifest.toJson()));
        publish(PackageManifest::versionFileName(m_build.packageName), asBytes(m_build.version));
        return manifest;
    }

private:
    void collectAssets(const std::string& subfolder) {
        const std::string folder = paths::join(m_build.assetsFolder, subfolder);
        for (const std::string& name : files::namesIn(folder)) {
            // Names that start with a dot are left out, and below, so are whole folders of that
            // kind with everything in them.
            if (!name.starts_with('.')) {
                addLocation(std::string(kAssetLocationPrefix) + paths::join(subfolder, name));
            }
        }
        for (const std::string& name : folders::list(folder).folders) {
            if (!name.starts_with('.')) {
                collectAssets(paths::join(subfolder, name));
            }
        }
    }

    void addLocation(std::string location) {
        // Locations end up as texts in the manifest's JSON. The message shows a repaired form of
        // the name, since the raw one could not be printed as text.
        if (!isValidUtf8(location)) {
            throw FormatError(formatText("The name \"{0}\" is not UTF-8.", toValidUtf8(location)));
        }
        m_locations.insert(std::move(location));
    }

    std::vector<BundleInfo> buildBundles() const {
        // Being sorted by name, the map fixes the order of bundles in the manifest; each list
        // inside it is sorted too, as it is filled from a sorted set.
        std::map<std::string, std::vector<std::string>> locationsByBundle;
        for (const std::string& location : m_locations) {
            locationsByBundle[bundleNameOf(location)].push_back(location);
        }
        std::vector<BundleInfo> bundles;
        bundles.reserve(locationsByBundle.size());
        for (const auto& [name, locations] : locationsByBundle) {
            bundles.push_back(buildBundle(name, locations));
        }
        return bundles;
    }

    BundleInfo buildBundle(const std::string& name,
                           const std::vector<std::string>& locations) const {
        std::vector<BundleArchive::Entry> entries;
        std::set<std::string> dependencies;
        for (const std::string& location : locations) {
            // Takes the location back to a path in the assets folder: "Assets/Art/hero.png"
            // becomes "Art/hero.png".
            const std::string path = location.substr(kAssetLocationPrefix.size());
            entries.push_back({location, files::read(paths::join(m_build.assetsFolder, path))});
            findDependencies(entries.back(), dependencies);
        }
        // Assets in one folder often refer to each other, which puts the bundle's own name in the
        // set. A bundle is not its own dependency.
        dependencies.erase(name);

        const Bytes archive = BundleArchive::write(entries);
        const std::optional<Bytes> encrypted = encrypt(name, archive);
        // Size and hash describe the bytes that are downloaded, while the CRC below is taken from
        // the plain archive, so it can be compared only after decryption.
        const Bytes& shipped = encrypted ? *encrypted : archive;
        BundleInfo bundle{.name = name,
                          .size = std::ssize(shipped),
                          .hash = crypto::toHex(crypto::sha256(shipped)),
                          .crc = crypto::crc32(archive),
                          .isEncrypted = encrypted.has_value(),
                          .assets = locations,
                          .dependencies = {dependencies.begin(), dependencies.end()}};
        publish(bundle.fileName(), shipped);
        return bundle;
    }

    // The service gets a file rather than bytes, so the plain archive is staged first. Its path is
    // given relative to the staging folder, which keeps the random folder name out of `filePath`.
    // No value means that the archive ships as it is.
    std::optional<Bytes> encrypt(const std::string& bundleName, ByteView archive) const {
        files::writeAtomically(paths::join(m_staging.path(), bundleName), archive);
        return m_encryption.Encrypt(
            {.bundleName = bundleName, .filePath = bundleName, .folder = m_staging.path()});
    }

    /// Assets refer to each other by texts in JSON objects, whatever their extension.
    void findDependencies(const BundleArchive::Entry& asset, std::set<std::string>& bundles) const {
        const std::string_view text = trim(files::textOf(asset.content));
        // Spares most binary files a parse. Only an object at the top counts, so a file that holds
        // a bare JSON array adds no dependencies.
        if (!text.starts_with('{')) {
            return;
        }
        try {
            findReferences(Json::parse(text), paths::folder(asset.name), bundles);
        } catch (const FormatError&) {
            return; // It only looked like JSON, so it refers to nothing.
        }
    }

    void findReferences(const Json& value, std::string_view folder,
                        std::set<std::string>& bundles) const {
        if (value.isString()) {
            // Drops a part after the last '#', so "Assets/Art/atlas.json#hero" looks up
            // "Assets/Art/atlas.json". Without a '#', `rfind` gives `npos` and the whole text
            // stays.
            std::string location = value.asString().substr(0, value.asString().rfind('#'));
            // Relative texts start from the folder of the asset that holds them: in "Assets/Art",
            // "../Fx/a.png" becomes "Assets/Fx/a.png".
            if (location.starts_with("./") || location.starts_with("../")) {
                location = paths::normalized(paths::join(folder, location));
            }
            // Most texts are no references at all. Only an exact match with a collected location
            // counts, so a misspelt reference is passed over without an error.
            if (m_locations.contains(location)) {
                bundles.insert(bundleNameOf(location));
            }
        } else if (value.isArray()) {
            for (const Json& item : value.asArray()) {
                findReferences(item, folder, bundles);
            }
        } else if (value.isObject()) {
            // Only the values are searched; a location used as a member's name is not found.
            for (const Json::Member& member : value.asObject()) {
                findReferences(member.value, folder, bundles);
            }
        }
    }

    void publish(std::string_view fileName, ByteView content) const {
        files::writeAtomically(paths::join(m_build.outputFolder, fileName), content);
    }

    // Both are borrowed, so the caller's objects must outlive the builder.
    const PackageBuild& m_build;
    const IEncryptionServices& m_encryption;
    StagingFolder m_staging;
    std::set<std::string> m_locations;
};

} // namespace

// An output folder among the assets would feed the bundles of one build into the next as assets,
// so this is refused before anything is read.
PackageManifest buildPackage(const PackageBuild& build, const IEncryptionServices& encryption) {
    if (folders::contains(build.assetsFolder, build.outputFolder)) {
        throw ArgumentError("The output folder must not lie inside the folder of assets.");
    }
    return PackageBuilder(build, encryption).run();
}

} // namespace zel
