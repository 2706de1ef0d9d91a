#include "zel/platform/framework/framework_log.h"
#include "zel/platform/framework/pools/object_pool.h"
#include "zel/platform/packages/asset_packages.h"
#include "zel/platform/packages/resource_package.h"
#include "zel/services/packages/asset_object.h"
#include "zel/services/packages/asset_package_helper.h"
#include "zel/services/packages/asset_package_resource_manager.h"

namespace zel {
namespace {

void requireAssetName(std::string_view assetName) {
    if (assetName.empty()) {
        throw FrameworkException("Asset name is invalid.");
    }
}

std::string unknownAssetMessage(std::string_view assetName, const AssetInfo& info) {
    return formatText("Can not load asset '{0}' due to: '{1}'.", assetName, info.error);
}

std::string loadFailedMessage(std::string_view assetName, const AssetHandle& handle) {
    return AssetPackageHelper::describe("LoadAsset failed, name:{0}, status:{1}, cause:{2}",
                                        assetName, handle);
}

/// False once the token is cancelled.
Task<bool> waitForLoad(std::shared_ptr<AssetHandle> handle, CancellationToken cancellation) {
    return waitUntil([handle = std::move(handle)] { return handle->isDone(); },
                     std::move(cancellation));
}

} // namespace

/// What the loads of one `loadMultipleAssetAsync` share. They outlive it if it fails halfway.
struct AssetPackageResourceManager::BatchLoad {
    LoadUpdateCallback onUpdate;
    CancellationToken cancellation;
    std::string packageName;
    int total = 0;
    int loaded = 0;
    int pending = 0;
    AssetsByName assets;
};

std::string AssetPackageResourceManager::GetAssetCacheKey(std::string_view assetName,
                                                          std::string_view packageName) const {
    return packageName.empty() || packageName == m_DefaultPackageName
               ? std::string(assetName)
               : formatText("{0}/{1}", packageName, assetName);
}

AssetInfo AssetPackageResourceManager::GetAssetInfo(std::string_view assetName,
                                                    std::string_view packageName) {
    requireAssetName(assetName);
    const std::string key = packageName.empty() ? std::string(assetName)
                                                : formatText("{0}/{1}", packageName, assetName);
    if (const AssetInfo* const known = m_AssetInfoMap.find(key)) {
        return *known;
    }
    if (!packageName.empty() && AssetPackages::findPackage(packageName) == nullptr) {
        throw FrameworkException(
            formatText("The package does not exist. Package Name :{0}", packageName));
    }
    return m_AssetInfoMap.set(key, AssetPackages::package(packageName).assetInfo(assetName));
}

HasAssetResult AssetPackageResourceManager::HasAsset(std::string_view assetName,
                                                     std::string_view packageName) {
    requireAssetName(assetName);
    if (!AssetPackageHelper::CheckLocationValid(assetName, packageName)) {
        return HasAssetResult::NotExist;
    }
    const AssetInfo info = GetAssetInfo(assetName, packageName);
    return AssetPackageHelper::IsNeedDownloadFromRemote(info, packageName)
               ? HasAssetResult::NotReady
               : HasAssetResult::AssetOnDisk;
}

std::shared_ptr<Asset> AssetPackageResourceManager::takeFromPool(std::string_view key) {
    const Ref<ObjectBase> object = m_AssetPool->spawn(key);
    return object ? object->targetAs<Asset>() : nullptr;
}

std::shared_ptr<Asset>
AssetPackageResourceManager::addToPool(std::string key,
                                       const std::shared_ptr<AssetHandle>& handle) {
    m_AssetPool->add(*AssetObject::Create(std::move(key), handle->asset(), handle), true);
    return handle->asset();
}

void AssetPackageResourceManager::LoadAsset(std::string_view assetName,
                                            std::optional<AssetType> type, int /*priority*/,
                                            AssetCallbacks callbacks, UserData userData,
                                            std::string_view packageName) {
    requireAssetName(assetName);
    if (!callbacks) {
        throw FrameworkException("Load asset callbacks is invalid.");
    }
    const std::string name(assetName);
    std::string key = GetAssetCacheKey(name, packageName);
    if (const std::shared_ptr<Asset> pooled = takeFromPool(key)) {
        callbacks->success(name, pooled, 0.0F, userData);
        return;
    }
    const AssetInfo info = GetAssetInfo(name, packageName);
    if (!info.error.empty()) {
        reportFailure(callbacks->failure, name, LoadResourceStatus::NotExist,
                      unknownAssetMessage(name, info), userData);
        return;
    }

    // Engine time stands still within a frame, so the duration is 0 and no progress is reported.
    const auto handle =
        AssetPackageHelper::LoadAssetSync(name, type.value_or(info.type), packageName);
    if (handle->asset()) {
        callbacks->success(name, addToPool(std::move(key), handle), 0.0F, userData);
    } else {
        reportFailure(callbacks->failure, name, LoadResourceStatus::NotReady,
                      loadFailedMessage(name, *handle), userData);
    }
}

void AssetPackageResourceManager::reportFailure(const LoadFailureCallback& onFailure,
                                                const std::string& name, LoadResourceStatus status,
                                                const std::string& message,
                                                const UserData& userData) {
    if (!onFailure) {
        throw FrameworkException(message);
    }
    onFailure(name, status, message, userData);
}

std::shared_ptr<Asset> AssetPackageResourceManager::loadAssetSync(std::string_view assetName,
                                                                  AssetType type,
                                                                  std::string_view packageName) {
    requireAssetName(assetName);
    // The default package's key is the name itself, so its pooled assets cost no allocation.
    if (std::shared_ptr<Asset> pooled =
            packageName.empty() ? takeFromPool(assetName)
                                : takeFromPool(GetAssetCacheKey(assetName, packageName))) {
        return pooled;
    }
    const auto handle = AssetPackageHelper::LoadAssetSync(assetName, type, packageName);
    if (!handle->asset()) {
        FrameworkLog::error(loadFailedMessage(assetName, *handle));
        return nullptr;
    }
    return addToPool(GetAssetCacheKey(assetName, packageName), handle);
}

std::shared_ptr<AssetHandle> AssetPackageResourceManager::beginLoad(std::string_view assetName,
                                                                    std::string_view packageName) {
    const AssetInfo info = GetAssetInfo(assetName, packageName);
    if (!info.error.empty()) {
        throw FrameworkException(unknownAssetMessage(assetName, info));
    }
    return AssetPackageHelper::LoadAssetAsync(assetName, info.type, packageName);
}

Task<std::shared_ptr<Asset>>
AssetPackageResourceManager::loadAssetAsync(std::string assetName, LoadUpdateCallback onUpdate,
                                            CancellationToken cancellation,
                                            std::string packageName) {
    requireAssetName(assetName);
    std::string key = GetAssetCacheKey(assetName, packageName);
    if (std::shared_ptr<Asset> pooled = takeFromPool(key)) {
        co_return pooled;
    }
    const std::shared_ptr<AssetHandle> handle = beginLoad(assetName, packageName);
    if (onUpdate) {
        AssetPackageHelper::ProgressNotify(assetName, handle, onUpdate);
    }
    if (!co_await waitForLoad(handle, cancellation)) {
        FrameworkLog::warning(AssetPackageHelper::describe(
            "LoadAssetAsync canceled or failed, name:{0}, status:{1}, cause:{2}", assetName,
            *handle));
        handle->release();
        co_return nullptr;
    }
    if (!handle->asset()) {
        throw FrameworkException(loadFailedMessage(assetName, *handle));
    }
    co_return addToPool(std::move(key), handle);
}

Task<IResourceManager::AssetsByName> AssetPackageResourceManager::loadMultipleAssetAsync(
    std::optional<std::vector<std::string>> assetNames, LoadUpdateCallback onUpdate,
    CancellationToken cancellation, std::string packageName) {
    if (!assetNames) {
        throw FrameworkException("Asset names is invalid.");
    }
    const auto batch =
        std::make_shared<BatchLoad>(BatchLoad{.onUpdate = std::move(onUpdate),
                                              .cancellation = std::move(cancellation),
                                              .packageName = packageName,
                                              .total = static_cast<int>(assetNames->size())});
    for (const std::string& name : *assetNames) {
        if (std::shared_ptr<Asset> pooled = takeFromPool(GetAssetCacheKey(name, packageName))) {
            batch->assets.set(name, std::move(pooled));
        } else {
            detach(collect(batch, name, beginLoad(name, packageName)));
        }
    }
    while (batch->pending > 0) {
        co_await nextFrame();
    }
    co_return std::move(batch->assets);
}

Task<> AssetPackageResourceManager::collect(std::shared_ptr<BatchLoad> batch, std::string assetName,
                                            std::shared_ptr<AssetHandle> handle) {
    ++batch->pending;
    const bool isDone = co_await waitForLoad(handle, batch->cancellation);
    --batch->pending;
    if (!isDone) {
        handle->release();
        co_return;
    }
    m_batchHandles.set(GetAssetCacheKey(assetName, batch->packageName), handle);
    batch->assets.set(assetName, handle->asset());
    const float progress = static_cast<float>(++batch->loaded) / static_cast<float>(batch->total);
    batch->onUpdate(assetName, progress, UserData(handle->asset()));
}

void AssetPackageResourceManager::UnloadAsset(const std::shared_ptr<Asset>& asset) {
    if (!asset) {
        throw FrameworkException("Asset is invalid.");
    }
    if (m_AssetPool) {
        m_AssetPool->unspawn(asset.get());
    }
}

} // namespace zel
