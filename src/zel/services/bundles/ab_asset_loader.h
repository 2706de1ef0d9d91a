#pragma once

#include "zel/base/type_key.h"
#include "zel/platform/assets/asset_type.h"
#include "zel/platform/packages/async_request.h"

#include <optional>

namespace zel {

ZEL_ENUM(AssetLoaderState, Ready, Loading, Complete, Fail);

/// Loads one asset, or one named sub-asset, out of an opened bundle. After an asynchronous load
/// has been started, its owner calls `UpdateState` in every frame. Without a bundle, nothing loads.
class ABAssetLoader {
public:
    using Callback = Action<const std::shared_ptr<Asset>&>;

    ABAssetLoader(std::string path, std::shared_ptr<AssetBundle> bundle, Callback onComplete);

    std::string assetPath;
    std::shared_ptr<AssetBundle> ab;
    Callback complete; ///< Gets the result of an asynchronous load, which may be null.
    AssetLoaderState state = AssetLoaderState::Ready;

    /// An asset that is missing or no `T` gives null, and still counts as complete.
    template <class T>
    std::shared_ptr<T> LoadAsset() {
        return std::static_pointer_cast<T>(
            loadAsset(AssetType::of<T>(), TypeKey::of<T>().fullName()));
    }

    template <class T>
    std::shared_ptr<T> LoadSubAsset(std::string_view name) {
        return std::static_pointer_cast<T>(loadSubAsset(AssetType::of<T>(), name));
    }

    template <class T>
    void LoadAssetAsync() {
        beginLoad(AssetType::of<T>(), std::nullopt);
    }

    template <class T>
    void LoadSubAssetAsync(std::string name) {
        beginLoad(AssetType::of<T>(), std::move(name));
    }

    AssetLoaderState UpdateState();

    /// Whether the latest asynchronous load is that of a sub-asset.
    [[nodiscard]] bool isLoadSubAsset() const { return m_isLoadSubAsset; }
    [[nodiscard]] const std::string& subAssetName() const { return m_subAssetName; }

private:
    std::shared_ptr<Asset> loadAsset(AssetType type, std::string_view typeName);
    std::shared_ptr<Asset> loadSubAsset(AssetType type, std::string_view name);
    void beginLoad(AssetType type, std::optional<std::string> subAsset);

    bool m_isLoadSubAsset = false;
    std::string m_subAssetName;
    std::optional<BundleAssetRequest> m_request;
};

} // namespace zel
