/*
 * Takes a package from start-up to loaded assets: it picks the content, finds and switches
 * versions, and passes the content to the handles. Initialisation chooses between loose files
 * without a store and a `PackageStore` with or without a server, and it must succeed before a
 * version request, a manifest update or a cache clean-up can. `m_content` answers lookups and
 * loads, while `m_manifest` feeds the downloader and the clean-up; `useManifest` replaces both
 * together. In editor simulation the store and the manifest stay null, so the methods test for
 * them first.
 */
#include "zel/platform/packages/resource_package.h"

#include "zel/base/format.h"
#include "zel/base/text.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/packages/asset_packages.h"
#include "zel/platform/packages/bundle_content.h"
#include "zel/platform/packages/package_store.h"
#include "zel/platform/packages/simulated_content.h"
#include "zel/platform/storage/files.h"

namespace zel {
namespace {

// 32 shifted left by 20 bits is 33,554,432 bytes, or 32 MiB. It caps each response in `fetch`, the
// version file included.
constexpr std::int64_t kMaxManifestBytes = std::int64_t{32} << 20;

} // namespace

ResourcePackage::ResourcePackage(std::string name) : m_name(std::move(name)) {}

ResourcePackage::~ResourcePackage() = default;

// The view points into the content's own string, so copy it if it must outlast a manifest update.
std::string_view ResourcePackage::version() const {
    return m_content ? std::string_view(m_content->version()) : std::string_view();
}

std::string ResourcePackage::simulateBuild() {
    return Host::current().dataPath;
}

std::shared_ptr<AsyncOperation> ResourcePackage::initializeAsync(PackageParameters parameters) {
    // Callers share an initialisation that is running or has succeeded, and their new parameters
    // are then ignored.
    if (!m_initialization || m_initialization->failed()) {
        m_initialization = AsyncOperation::defer(
            [this, parameters = std::move(parameters)] { initialize(parameters); });
    }
    return m_initialization;
}

OperationStatus ResourcePackage::initializeStatus() const {
    return m_initialization ? m_initialization->status() : OperationStatus::None;
}

void ResourcePackage::initialize(const PackageParameters& parameters) {
    // A retry may choose another play mode, so no store of a failed attempt may remain.
    m_store.reset();
    if (parameters.playMode == PlayMode::EditorSimulation) {
        m_content = std::make_shared<SimulatedContent>(parameters.simulatedRoot);
        return;
    }
    m_store = std::make_shared<PackageStore>(m_name, parameters);
    m_store->removeLeftovers();
    const std::optional<std::string> builtIn = m_store->builtInVersion();
    // With a server, a missing built-in manifest is no error: the package is initialised without
    // content until `updateManifest` supplies it.
    if (auto manifest = builtIn ? m_store->findManifest(*builtIn) : nullptr) {
        useManifest(std::move(manifest));
    } else if (!m_store->hasServer()) {
        throw IoError(
            formatText("There is no package in \"{0}\".", PackageStore::builtInFolder(m_name)));
    }
}

void ResourcePackage::requireInitialized() const {
    if (initializeStatus() != OperationStatus::Succeeded) {
        throw InvalidOperationError(formatText("The package '{0}' is not initialised.", m_name));
    }
}

void ResourcePackage::useManifest(std::shared_ptr<const PackageManifest> manifest) {
    // The content gets its copy of the pointer before the move empties it. If making the content
    // throws, the old pair stays intact.
    m_content = std::make_shared<BundleContent>(m_store, manifest);
    m_manifest = std::move(manifest);
}

std::shared_ptr<VersionRequest> ResourcePackage::requestVersionAsync(int timeoutSeconds) {
    auto request = std::make_shared<VersionRequest>();
    request->start(findVersion(request.get(), timeoutSeconds));
    return request;
}

Task<> ResourcePackage::findVersion(VersionRequest* request, int timeoutSeconds) {
    requireInitialized();
    // Without a server the version in use is the answer, and no request is made.
    if (!m_store || !m_store->hasServer()) {
        request->m_version = version();
        co_return;
    }
    const Bytes file = co_await fetch(PackageManifest::versionFileName(m_name), timeoutSeconds);
    // A version file of "1.4" and a line break yields "1.4". The view needs `file` to live until
    // the version is copied below.
    const std::string_view newest = trim(files::textOf(file));
    // The version later becomes part of a manifest's file name, so an unsafe one is refused here.
    if (!PackageManifest::isSafeName(newest)) {
        throw FormatError("The server's version file does not hold a valid version.");
    }
    request->m_version = newest;
}

std::shared_ptr<AsyncOperation> ResourcePackage::updateManifestAsync(std::string version,
                                                                     int timeoutSeconds) {
    return AsyncOperation::launch(updateManifest(std::move(version), timeoutSeconds));
}

Task<> ResourcePackage::updateManifest(std::string version, int timeoutSeconds) {
    requireInitialized();
    if (!m_store) {
        co_return;
    }
    // The device is asked first, so a version that is built in or cached needs no network.
    std::shared_ptr<const PackageManifest> manifest = m_store->findManifest(version);
    if (!manifest && !m_store->hasServer()) {
        throw IoError(formatText("Version {0} of '{1}' is not built in.", version, m_name));
    }
    if (!manifest) {
        const Bytes file =
            co_await fetch(PackageManifest::fileName(m_name, version), timeoutSeconds);
        manifest = m_store->storeManifest(version, file);
    }
    // The switch comes last, after each step that can throw.
    useManifest(std::move(manifest));
}

void ResourcePackage::doubtManifest() const {
    // A manifest is only ever set along with a store, so this test covers both.
    if (m_manifest) {
        m_store->evict(*m_manifest);
    }
}

Task<Bytes> ResourcePackage::fetch(std::string fileName, int timeoutSeconds) {
    const std::string fallback = m_store->addressOf(fileName, 1);
    // The main address is tried first, then the fallback. If both are the same, the first failure
    // is final, and only the last error is reported.
    for (std::string address = m_store->addressOf(fileName, 0);; address = fallback) {
        const WebRequest request(
            {.url = address, .timeoutSeconds = timeoutSeconds, .maxBytes = kMaxManifestBytes});
        co_await request.completion();
        if (request.succeeded()) {
            co_return request.data();
        }
        if (address == fallback) {
            throw IoError(formatText("Cannot download {0}: {1}", address, request.error()));
        }
    }
}

std::shared_ptr<ResourceDownloader>
ResourcePackage::createDownloader(const DownloadSettings& settings) const {
    // The downloader copies what it needs while it is constructed, so these pointers may dangle
    // after a later manifest update. Without a manifest the list is empty and the null store is
    // not touched.
    std::vector<const BundleInfo*> bundles;
    if (m_manifest) {
        for (const BundleInfo& bundle : m_manifest->bundles()) {
            bundles.push_back(&bundle);
        }
    }
    return std::make_shared<ResourceDownloader>(m_store, bundles, settings);
}

std::shared_ptr<AsyncOperation> ResourcePackage::clearUnusedCacheFilesAsync() {
    return AsyncOperation::defer([this] {
        requireInitialized();
        // The manifest is tested first because the store is null in editor simulation. An offline
        // package has nothing removed.
        if (m_manifest && m_store->hasServer()) {
            m_store->removeUnused(*m_manifest);
        }
    });
}

bool ResourcePackage::isLocationValid(std::string_view location) const {
    return m_content && m_content->contains(location);
}

AssetInfo ResourcePackage::assetInfo(std::string_view location) const {
    return AssetInfo::lookUp(m_content.get(), location);
}

bool ResourcePackage::needsDownload(const AssetInfo& asset) const {
    return m_content && m_content->needsDownload(asset.location);
}

std::shared_ptr<AssetHandle> ResourcePackage::loadAssetSync(std::string_view location,
                                                            AssetType type) {
    // The handle is given the content in use at this moment; a later update replaces `m_content`
    // but not the handle's content.
    auto handle = std::make_shared<AssetHandle>(m_content, std::string(location), type);
    handle->loadNow();
    return handle;
}

std::shared_ptr<AssetHandle> ResourcePackage::loadAssetAsync(std::string_view location,
                                                             AssetType type) {
    auto handle = std::make_shared<AssetHandle>(m_content, std::string(location), type);
    handle->beginLoad();
    return handle;
}

std::shared_ptr<SceneHandle> ResourcePackage::loadSceneAsync(std::string_view location,
                                                             SceneLoadOptions options) {
    auto handle = std::make_shared<SceneHandle>(m_content, std::string(location), options);
    handle->beginLoad();
    return handle;
}

} // namespace zel
