/*
 * Supplies assets from the bundles that a manifest lists and a store keeps. A location leads to
 * its bundle and that bundle's dependencies, which are opened, decrypted where needed and recorded
 * by `accept`; only the asynchronous route downloads what is absent. Open bundles are remembered
 * by name through weak pointers, so they last as long as somebody holds them, and another load
 * meanwhile reuses them. `loadOpened` therefore has to run while the caller holds the location's
 * bundles.
 */
#include "zel/platform/packages/bundle_content.h"

#include "zel/base/format.h"
#include "zel/platform/packages/asset_bundle.h"
#include "zel/platform/packages/asset_packages.h"
#include "zel/platform/packages/package_store.h"
#include "zel/platform/packages/resource_downloader.h"

#include <algorithm>

namespace zel {

BundleContent::BundleContent(std::shared_ptr<const PackageStore> store,
                             std::shared_ptr<const PackageManifest> manifest)
    : m_store(std::move(store)), m_manifest(std::move(manifest)) {}

bool BundleContent::contains(std::string_view location) const {
    return m_manifest->findBundleOf(location) != nullptr;
}

bool BundleContent::needsDownload(std::string_view location) const {
    // An unknown location has no bundles and so needs no download.
    return std::ranges::any_of(bundlesFor(location), [this](const BundleInfo* info) {
        return m_store->needsDownload(*info);
    });
}

PackageContent::OpenBundles BundleContent::openBundles(std::string_view location) {
    OpenBundles bundles;
    for (const BundleInfo* const info : bundlesFor(location)) {
        bundles.push_back(open(*info));
    }
    return bundles;
}

Task<PackageContent::OpenBundles> BundleContent::openBundlesAsync(std::string location,
                                                                  Action<float> onProgress) {
    // These pointers lead into the manifest, which `m_manifest` keeps alive across the waits
    // below.
    const std::vector<const BundleInfo*> needed = bundlesFor(location);
    if (needsDownload(location)) {
        // The download runs to its end even if the load is given up; the files will serve later.
        const auto download =
            std::make_shared<ResourceDownloader>(m_store, needed, DownloadSettings());
        download->begin();
        while (!download->isDone()) {
            onProgress(download->progress());
            co_await nextFrame();
        }
        if (download->failed()) {
            throw IoError(download->error());
        }
    }
    OpenBundles bundles;
    for (const BundleInfo* const info : needed) {
        // Each bundle is held from here on, so those opened first stay open while the later ones
        // wait for their frames.
        bundles.push_back(co_await openAsync(info));
    }
    co_return bundles;
}

std::shared_ptr<Asset> BundleContent::loadOpened(std::string_view location, AssetType type) {
    std::shared_ptr<Asset> asset = load(location, type);
    // The flag is that of the bundle which lists the location; those of its dependencies are not
    // consulted.
    if (asset && m_opened.at(m_manifest->findBundleOf(location)->name).isAuthenticated) {
        AssetPackages::markAuthenticated(*asset);
    }
    return asset;
}

std::optional<Bytes> BundleContent::readFile(std::string_view location) {
    const BundleInfo* const info = m_manifest->findBundleOf(location);
    // Unless somebody else holds the bundle, it closes again after this read, and the next read
    // opens it anew.
    return info != nullptr ? open(*info)->readFile(location) : std::nullopt;
}

std::vector<const BundleInfo*> BundleContent::bundlesFor(std::string_view location) const {
    const BundleInfo* const info = m_manifest->findBundleOf(location);
    return info != nullptr ? m_manifest->withDependencies(*info) : std::vector<const BundleInfo*>();
}

std::shared_ptr<AssetBundle> BundleContent::findOpen(const BundleInfo& info) const {
    // A name that was never opened gives an empty entry, so it ends in null just as a bundle that
    // has been closed does.
    return m_opened.valueOr(info.name).bundle.lock();
}

std::shared_ptr<AssetBundle> BundleContent::open(const BundleInfo& info) {
    if (std::shared_ptr<AssetBundle> bundle = findOpen(info)) {
        return bundle;
    }
    const DecryptFileInfo file = locate(info);
    if (!needsDecryption(info)) {
        // No decryption means that no authentication tag was verified, so the flag is false even
        // when the CRC matches.
        return accept(info, AssetBundle::loadFromFile(file.filePath, file.crc), false);
    }
    const DecryptResult result = m_store->decryption()->LoadAssetBundle(file);
    return accept(info, result.bundle, result.isAuthenticated);
}

Task<std::shared_ptr<AssetBundle>> BundleContent::openAsync(const BundleInfo* info) {
    co_await AssetPackages::waitForTimeSlice();
    // Asked after the wait, because another load may have opened the bundle in the meantime.
    if (findOpen(*info) || !needsDecryption(*info)) {
        co_return open(*info);
    }
    // Loads that start together would each decrypt the bundle, were they not to share the request.
    std::shared_ptr<const DecryptResult> result = m_decrypting.valueOr(info->name).lock();
    if (!result) {
        result = std::make_shared<DecryptResult>(
            m_store->decryption()->LoadAssetBundleAsync(locate(*info)));
        // The map holds the result weakly: the loads that wait for it keep it alive, and after the
        // last of them a new load decrypts again.
        m_decrypting.set(info->name, result);
    }
    // Without a request the service has answered already, and the outcome is in `bundle`.
    if (result->request) {
        co_await result->request->operation().completion();
    }
    // Of the loads that shared the request, the first to resume has recorded its bundle, and the
    // others return that one.
    if (std::shared_ptr<AssetBundle> bundle = findOpen(*info)) {
        co_return bundle;
    }
    // A failed request leaves its value null, which `accept` turns into a refusal.
    co_return accept(*info, result->request ? result->request->value() : result->bundle,
                     result->isAuthenticated);
}

DecryptFileInfo BundleContent::locate(const BundleInfo& info) const {
    std::optional<std::string> path = m_store->findBundle(info);
    if (!path) {
        throw IoError(formatText("The bundle '{0}' is not on this device.", info.name));
    }
    return {.bundleName = info.name, .filePath = std::move(*path), .crc = info.crc};
}

bool BundleContent::needsDecryption(const BundleInfo& info) const {
    const IDecryptionServices* const decryption = m_store->decryption();
    if (decryption == nullptr && info.isEncrypted) {
        throw NotSupportedError(formatText(
            "The bundle '{0}' is encrypted, and there is no decryption service.", info.name));
    }
    // Either side can demand decryption: a bundle that the manifest calls plain still goes through
    // the service when `mustBeEncrypted` names it.
    return decryption != nullptr && (info.isEncrypted || decryption->mustBeEncrypted(info.name));
}

std::shared_ptr<AssetBundle> BundleContent::accept(const BundleInfo& info,
                                                   std::shared_ptr<AssetBundle> bundle,
                                                   bool isAuthenticated) {
    // Null stands alike for an unreadable file, a wrong CRC and a failed decryption, so each route
    // leaves the refusal to this method.
    if (!bundle) {
        m_store->evict(info, *m_manifest);
        throw FormatError(formatText("The bundle '{0}' was refused.", info.name));
    }
    // Replaces the entry of an earlier opening, its authentication flag included.
    m_opened.set(info.name, {bundle, isAuthenticated});
    return bundle;
}

} // namespace zel
