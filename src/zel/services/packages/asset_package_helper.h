#pragma once

#include "zel/platform/framework/resources/resource_callbacks.h"
#include "zel/platform/packages/asset_info.h"
#include "zel/platform/packages/scene_handle.h"

namespace zel {

/// Routes a request to the default package, for an empty package name, or to the named one, which
/// must exist.
class AssetPackageHelper {
public:
    AssetPackageHelper() = delete;

    [[nodiscard]] static bool CheckLocationValid(std::string_view location,
                                                 std::string_view packageName = {});
    [[nodiscard]] static bool IsNeedDownloadFromRemote(const AssetInfo& asset,
                                                       std::string_view packageName = {});

    [[nodiscard]] static std::shared_ptr<AssetHandle>
    LoadAssetSync(std::string_view location, AssetType type, std::string_view packageName = {});
    [[nodiscard]] static std::shared_ptr<AssetHandle>
    LoadAssetAsync(std::string_view location, AssetType type, std::string_view packageName = {});

    template <class T>
    [[nodiscard]] static std::shared_ptr<AssetHandle>
    LoadAssetSync(std::string_view location, std::string_view packageName = {}) {
        return LoadAssetSync(location, AssetType::of<T>(), packageName);
    }

    template <class T>
    [[nodiscard]] static std::shared_ptr<AssetHandle>
    LoadAssetAsync(std::string_view location, std::string_view packageName = {}) {
        return LoadAssetAsync(location, AssetType::of<T>(), packageName);
    }

    [[nodiscard]] static std::shared_ptr<SceneHandle>
    LoadSceneAsync(std::string_view location, LoadSceneMode mode, bool suspendLoad = false,
                   std::string_view packageName = {});

    /// Reports the progress of an asset or a scene after each frame that begins with it unfinished.
    /// A handle that is done already gets no report, and a last report of 1 is not certain.
    static void ProgressNotify(std::string location, std::shared_ptr<const AssetHandle> handle,
                               LoadUpdateCallback onUpdate, UserData userData = {});

    /// Fills "{0}" of a message with the asset's name, "{1}" with the handle's status and "{2}"
    /// with its error.
    [[nodiscard]] static std::string describe(std::string_view pattern, std::string_view assetName,
                                              const AssetHandle& handle);
};

} // namespace zel
