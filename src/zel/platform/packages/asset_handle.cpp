/*
 * Loads one asset and keeps it together with its open bundles, either within the call or over
 * several frames. Both routes end in `decode`, and an exception on either becomes the operation's
 * failed status.
 */
#include "zel/platform/packages/asset_handle.h"

#include "zel/base/format.h"
#include "zel/platform/packages/asset_info.h"
#include "zel/platform/packages/asset_packages.h"

namespace zel {

AssetHandle::AssetHandle(std::shared_ptr<PackageContent> content, std::string location,
                         AssetType type)
    : m_content(std::move(content)), m_location(std::move(location)), m_type(type) {}

void AssetHandle::release() {
    m_isReleased = true;
    m_asset.reset();
    m_bundles.clear();
    // On a finished load this changes nothing, so the status stays as it was.
    cancel();
}

void AssetHandle::loadNow() {
    runNow([this] { decode(requireContent().openBundles(m_location)); });
}

void AssetHandle::beginLoad() {
    if (m_content && m_content->contains(m_location)) {
        start(load());
    } else {
        // `requireContent` throws here for missing content or an unknown location, which makes the
        // handle fail within this call.
        loadNow();
    }
}

Task<> AssetHandle::load() {
    PackageContent::OpenBundles bundles = co_await m_content->openBundlesAsync(
        m_location, [this](float progress) { reportProgress(progress); });
    co_await AssetPackages::waitForTimeSlice();
    decode(std::move(bundles));
}

PackageContent& AssetHandle::requireContent() const {
    if (const AssetInfo info = AssetInfo::lookUp(m_content.get(), m_location);
        !info.error.empty()) {
        throw KeyNotFoundError(info.error);
    }
    return *m_content;
}

void AssetHandle::decode(PackageContent::OpenBundles bundles) {
    // The parameter holds the bundles open while the asset is read from them.
    m_asset = m_content->loadOpened(m_location, m_type);
    if (!m_asset) {
        throw InvalidCastError(formatText("There is no {0} at '{1}'.", m_type.name(), m_location));
    }
    m_bundles = std::move(bundles);
}

} // namespace zel
