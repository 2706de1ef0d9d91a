#pragma once

#include "zel/base/ordered_map.h"
#include "zel/platform/assets/asset_type.h"
#include "zel/platform/framework/resources/resource_callbacks.h"
#include "zel/platform/routines/tasks.h"
#include "zel/platform/scene/load_scene_mode.h"

namespace zel {

class ObjectPoolComponent;

/// What the resource and scene components ask of the manager in the base component's slot.
///
/// An empty package name means the default package. Misuse throws `FrameworkException`, or fails
/// the task with it. An implementation is a `Tracked` object, usually a component.
class IResourceManager {
public:
    using AssetsByName = OrderedMap<std::string, std::shared_ptr<Asset>>;

    virtual ~IResourceManager() = default;

    // The resource component makes these calls once, when it starts, in this order.
    virtual void SetReadOnlyPath(std::string_view path) = 0;
    virtual void SetReadWritePath(std::string_view path) = 0;
    virtual void Initialize() = 0;
    virtual void SetResourceMode(zel::ResourceMode mode) = 0;
    virtual void SetObjectPoolManager(ObjectPoolComponent* pools) = 0;
    virtual void applySettings(const ResourceSettings& settings) = 0;

    [[nodiscard]] virtual zel::ResourceMode ResourceMode() const = 0;
    [[nodiscard]] virtual const std::string& DefaultPackageName() const = 0;

    /// No result at all when the manager refuses to initialise the package a second time.
    virtual Task<std::optional<InitializationResult>>
    InitializePackage(std::string packageName) = 0;

    [[nodiscard]] virtual HasAssetResult HasAsset(std::string_view assetName,
                                                  std::string_view packageName) = 0;

    /// Without a type, the asset is loaded as what its file holds.
    virtual void LoadAsset(std::string_view assetName, std::optional<AssetType> type, int priority,
                           std::shared_ptr<const LoadAssetCallbacks> callbacks, UserData userData,
                           std::string_view packageName) = 0;

    /// Null when the asset cannot be loaded. The caller checks the class of the result.
    virtual std::shared_ptr<Asset> loadAssetSync(std::string_view assetName, AssetType type,
                                                 std::string_view packageName) = 0;

    /// Null when cancelled.
    virtual Task<std::shared_ptr<Asset>> loadAssetAsync(std::string assetName,
                                                        LoadUpdateCallback onUpdate,
                                                        CancellationToken cancellation,
                                                        std::string packageName) = 0;

    virtual Task<AssetsByName>
    loadMultipleAssetAsync(std::optional<std::vector<std::string>> assetNames,
                           LoadUpdateCallback onUpdate, CancellationToken cancellation,
                           std::string packageName) = 0;

    /// Gives back one hand-out of a loaded asset.
    virtual void UnloadAsset(const std::shared_ptr<Asset>& asset) = 0;

    virtual void LoadScene(std::string_view sceneAssetName, int priority,
                           std::shared_ptr<const LoadSceneCallbacks> callbacks, UserData userData,
                           std::string_view packageName) = 0;

    virtual Task<bool> LoadSceneAsync(std::string sceneAssetName, int priority,
                                      std::shared_ptr<const LoadSceneCallbacks> callbacks,
                                      UserData userData, LoadSceneMode mode, bool suspendLoad,
                                      bool collectGarbage, std::string packageName,
                                      bool changeMainScene) = 0;

    virtual void UnloadScene(std::string_view sceneAssetName,
                             std::shared_ptr<const UnloadSceneCallbacks> callbacks,
                             UserData userData) = 0;

    virtual void ShutdownScene(std::string_view sceneAssetName,
                               std::shared_ptr<const UnloadSceneCallbacks> callbacks,
                               UserData userData, std::string_view packageName) = 0;

    // The typed loads. An asset of another class counts as none.

    template <class T>
    std::shared_ptr<T> LoadAssetSync(std::string_view assetName,
                                     std::string_view packageName = {}) {
        return std::dynamic_pointer_cast<T>(
            loadAssetSync(assetName, AssetType::of<T>(), packageName));
    }

    template <class T>
    Task<std::shared_ptr<T>> LoadAssetAsync(std::string assetName, LoadUpdateCallback onUpdate,
                                            CancellationToken cancellation,
                                            std::string packageName = {}) {
        return as<T>(loadAssetAsync(std::move(assetName), std::move(onUpdate),
                                    std::move(cancellation), std::move(packageName)));
    }

    template <class T>
    Task<std::shared_ptr<T>> LoadAssetAsync(std::string assetName, std::string packageName = {}) {
        return LoadAssetAsync<T>(assetName, nullptr, CancellationToken(), packageName);
    }

    template <class T>
    Task<std::shared_ptr<T>> LoadAssetAsync(std::string assetName, CancellationToken cancellation,
                                            std::string packageName = {}) {
        return LoadAssetAsync<T>(assetName, nullptr, cancellation, packageName);
    }

    template <class T>
    Task<std::shared_ptr<T>> LoadAssetAsync(std::string assetName, LoadUpdateCallback onUpdate,
                                            std::string packageName = {}) {
        return LoadAssetAsync<T>(assetName, onUpdate, CancellationToken(), packageName);
    }

    template <class T>
    Task<OrderedMap<std::string, std::shared_ptr<T>>>
    LoadMultipleAssetAsync(std::optional<std::vector<std::string>> assetNames,
                           LoadUpdateCallback onUpdate = nullptr,
                           CancellationToken cancellation = {}, std::string packageName = {}) {
        return eachAs<T>(loadMultipleAssetAsync(std::move(assetNames), std::move(onUpdate),
                                                std::move(cancellation), std::move(packageName)));
    }

private:
    template <class T>
    static Task<std::shared_ptr<T>> as(Task<std::shared_ptr<Asset>> load) {
        co_return std::dynamic_pointer_cast<T>(co_await std::move(load));
    }

    template <class T>
    static Task<OrderedMap<std::string, std::shared_ptr<T>>> eachAs(Task<AssetsByName> load) {
        const AssetsByName assets = co_await std::move(load);
        OrderedMap<std::string, std::shared_ptr<T>> typed;
        for (const auto& [name, asset] : assets) {
            typed.set(name, std::dynamic_pointer_cast<T>(asset));
        }
        co_return typed;
    }
};

} // namespace zel
