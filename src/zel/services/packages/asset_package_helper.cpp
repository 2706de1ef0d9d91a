#include "zel/services/packages/asset_package_helper.h"

#include "zel/base/format.h"
#include "zel/platform/framework/framework_exception.h"
#include "zel/platform/packages/asset_packages.h"
#include "zel/platform/packages/resource_package.h"
#include "zel/platform/routines/tasks.h"

namespace zel {
namespace {

constexpr int kDefaultPackageScenePriority = 100;

Task<> reportEachFrame(std::string location, std::shared_ptr<const AssetHandle> handle,
                       LoadUpdateCallback onUpdate, UserData userData) {
    if (location.empty()) {
        throw FrameworkException("Asset name is invalid.");
    }
    while (onUpdate && handle && handle->isValid() && !handle->isDone()) {
        co_await nextFrame();
        // A load that was cancelled in the meantime has been released, and has nothing to report.
        if (handle->isValid()) {
            onUpdate(location, handle->progress(), userData);
        }
    }
}

} // namespace

bool AssetPackageHelper::CheckLocationValid(std::string_view location,
                                            std::string_view packageName) {
    return AssetPackages::package(packageName).isLocationValid(location);
}

bool AssetPackageHelper::IsNeedDownloadFromRemote(const AssetInfo& asset,
                                                  std::string_view packageName) {
    return AssetPackages::package(packageName).needsDownload(asset);
}

std::shared_ptr<AssetHandle> AssetPackageHelper::LoadAssetSync(std::string_view location,
                                                               AssetType type,
                                                               std::string_view packageName) {
    return AssetPackages::package(packageName).loadAssetSync(location, type);
}

std::shared_ptr<AssetHandle> AssetPackageHelper::LoadAssetAsync(std::string_view location,
                                                                AssetType type,
                                                                std::string_view packageName) {
    return AssetPackages::package(packageName).loadAssetAsync(location, type);
}

std::shared_ptr<SceneHandle> AssetPackageHelper::LoadSceneAsync(std::string_view location,
                                                                LoadSceneMode mode,
                                                                bool suspendLoad,
                                                                std::string_view packageName) {
    const int priority = packageName.empty() ? kDefaultPackageScenePriority : 0;
    return AssetPackages::package(packageName)
        .loadSceneAsync(location, {.mode = mode, .isSuspended = suspendLoad, .priority = priority});
}

void AssetPackageHelper::ProgressNotify(std::string location,
                                        std::shared_ptr<const AssetHandle> handle,
                                        LoadUpdateCallback onUpdate, UserData userData) {
    detach(reportEachFrame(std::move(location), std::move(handle), std::move(onUpdate),
                           std::move(userData)));
}

std::string AssetPackageHelper::describe(std::string_view pattern, std::string_view assetName,
                                         const AssetHandle& handle) {
    return formatText(pattern, assetName, handle.status(), handle.error());
}

} // namespace zel
