#pragma once

#include "zel/platform/packages/asset_info.h"
#include "zel/platform/packages/package_parameters.h"
#include "zel/platform/scene/component.h"
#include "zel/services/packages/resource_load_forms.h"
#include "zel/services/packages/unused_resource_features.h"

namespace zel {

class AESFileDecryption;
class AESFileEncryption;
class AssetHandle;
class AssetObject;
class ObjectPool;
class RemoteServices;
class ResourcePackage;
class SceneHandle;

/// The framework's resource manager over asset packages. It puts itself into the base component of
/// its scene object when it wakes, and from then on every load of the game ends here.
///
/// Loaded assets enter a pool that counts their hand-outs; `UnloadAsset` gives one back. Misuse
/// throws `FrameworkException`. A load that fails goes to the failure callback, and is thrown when
/// there is none.
class AssetPackageResourceManager final : public Component,
                                          public ResourceLoadForms,
                                          public UnusedResourceFeatures {
public:
    using AESFileDecryption = zel::AESFileDecryption;
    using AESFileEncryption = zel::AESFileEncryption;
    using AssetObject = zel::AssetObject;
    using RemoteServices = zel::RemoteServices;
    using Packages = OrderedMap<std::string, ResourcePackage*>;

    using ResourceLoadForms::LoadAsset;
    using ResourceLoadForms::LoadScene;
    using ResourceLoadForms::LoadSceneAsync;
    using ResourceLoadForms::UnloadScene;

    AssetPackageResourceManager();

    /// In milliseconds; `Initialize` hands it to the asset-package manager.
    std::int64_t OperationSystemMaxTimeSlice = 0;

    /// The last scene that was loaded as `Single`.
    std::string m_CurrentMainSceneName;

    void SetReadOnlyPath(std::string_view path) override;
    void SetReadWritePath(std::string_view path) override;
    void Initialize() override;

    /// The argument is not used: the run mode decides.
    void SetResourceMode(zel::ResourceMode mode) override;
    void SetObjectPoolManager(ObjectPoolComponent* pools) override;
    void applySettings(const ResourceSettings& settings) override;

    [[nodiscard]] const std::string& ReadOnlyPath() const { return m_ReadOnlyPath; }
    [[nodiscard]] const std::string& ReadWritePath() const { return m_ReadWritePath; }
    [[nodiscard]] zel::ResourceMode ResourceMode() const override { return m_ResourceMode; }
    [[nodiscard]] PlayMode GetPlayMode() const { return playModeOf(m_ResourceMode); }
    [[nodiscard]] static PlayMode playModeOf(zel::ResourceMode mode);
    [[nodiscard]] static std::string RemoteMainURL();
    [[nodiscard]] static std::string RemoteFallbackURL() { return RemoteMainURL(); }

    [[nodiscard]] const std::string& DefaultPackageName() const override {
        return m_DefaultPackageName;
    }
    void DefaultPackageName(std::string name) { m_DefaultPackageName = std::move(name); }

    /// Null unless `Initialize` has created it.
    [[nodiscard]] ResourcePackage* DefaultPackage() const { return m_DefaultPackage; }

    /// The packages that `InitializePackage` had to create. Each is initialised only once.
    [[nodiscard]] const Packages& PackageMap() const { return m_PackageMap; }

    // The asset pool's settings, which exist from `SetObjectPoolManager` on.
    [[nodiscard]] float AssetAutoReleaseInterval() const { return pool().autoReleaseInterval; }
    void AssetAutoReleaseInterval(float seconds) { pool().autoReleaseInterval = seconds; }
    [[nodiscard]] int AssetCapacity() const { return pool().capacity; }
    void AssetCapacity(int capacity) { pool().capacity = capacity; }
    [[nodiscard]] float AssetExpireTime() const { return pool().expireTime; }
    void AssetExpireTime(float seconds) { pool().expireTime = seconds; }
    [[nodiscard]] int AssetPriority() const { return pool().priority; }
    void AssetPriority(int priority) { pool().priority = priority; }

    Task<std::optional<InitializationResult>> InitializePackage(std::string packageName) override;

    [[nodiscard]] std::string GetAssetCacheKey(std::string_view assetName,
                                               std::string_view packageName = {}) const;

    /// Remembered from the first time that it is asked for, even when it carries an error.
    [[nodiscard]] AssetInfo GetAssetInfo(std::string_view assetName,
                                         std::string_view packageName = {});
    [[nodiscard]] HasAssetResult HasAsset(std::string_view assetName,
                                          std::string_view packageName = {}) override;

    /// Loads, and calls back, within the call.
    void LoadAsset(std::string_view assetName, std::optional<AssetType> type, int priority,
                   AssetCallbacks callbacks, UserData userData,
                   std::string_view packageName) override;
    std::shared_ptr<Asset> loadAssetSync(std::string_view assetName, AssetType type,
                                         std::string_view packageName) override;
    Task<std::shared_ptr<Asset>> loadAssetAsync(std::string assetName, LoadUpdateCallback onUpdate,
                                                CancellationToken cancellation,
                                                std::string packageName) override;

    /// What it loads afresh stays loaded for good and outside the pool, so `UnloadAsset` refuses
    /// it. Each such asset is reported as the user data of a progress report.
    Task<AssetsByName> loadMultipleAssetAsync(std::optional<std::vector<std::string>> assetNames,
                                              LoadUpdateCallback onUpdate,
                                              CancellationToken cancellation,
                                              std::string packageName) override;
    void UnloadAsset(const std::shared_ptr<Asset>& asset) override;

    /// Starts an additive load and reports success at once. A later failure is only logged.
    void LoadScene(std::string_view sceneAssetName, int priority, SceneCallbacks callbacks,
                   UserData userData, std::string_view packageName) override;

    /// The callbacks may be missing.
    Task<bool> LoadSceneAsync(std::string sceneAssetName, int priority, SceneCallbacks callbacks,
                              UserData userData, LoadSceneMode mode, bool suspendLoad,
                              bool collectGarbage, std::string packageName,
                              bool changeMainScene = false) override;

    /// Misuse is logged, not thrown. For a scene that is not loaded, the failure callback gets a
    /// message in place of the user data.
    void UnloadScene(std::string_view sceneAssetName, UnloadCallbacks callbacks,
                     UserData userData) override;

    /// Forgets a scene and frees its bundles, but leaves it open.
    void ShutdownScene(std::string_view sceneAssetName, UnloadCallbacks callbacks,
                       UserData userData, std::string_view packageName = {}) override;

private:
    struct BatchLoad;

    void awake() override;

    [[nodiscard]] PoolSettings& pool() const;

    /// Throws the message when there is no callback.
    static void reportFailure(const LoadFailureCallback& onFailure, const std::string& name,
                              LoadResourceStatus status, const std::string& message,
                              const UserData& userData);

    /// Counts a hand-out; null when the pool has no such asset.
    std::shared_ptr<Asset> takeFromPool(std::string_view key);
    std::shared_ptr<Asset> addToPool(std::string key, const std::shared_ptr<AssetHandle>& handle);
    std::shared_ptr<AssetHandle> beginLoad(std::string_view assetName,
                                           std::string_view packageName);
    Task<> collect(std::shared_ptr<BatchLoad> batch, std::string assetName,
                   std::shared_ptr<AssetHandle> handle);

    /// Why the scene cannot be loaded; empty when it can.
    [[nodiscard]] std::string sceneObstacle(std::string_view name, std::string_view packageName);
    Task<> forgetSceneIfItFails(std::string name, std::shared_ptr<SceneHandle> handle);
    Task<> unloadScene(std::string name, UnloadCallbacks callbacks, UserData userData);
    void forgetScene(std::string_view name, const std::shared_ptr<SceneHandle>& handle);

    std::string m_ReadOnlyPath;
    std::string m_ReadWritePath;
    zel::ResourceMode m_ResourceMode = zel::ResourceMode::Unspecified;
    Ref<ObjectPool> m_AssetPool;
    std::string m_DefaultPackageName;
    ResourcePackage* m_DefaultPackage = nullptr;
    Packages m_PackageMap;
    OrderedMap<std::string, AssetInfo> m_AssetInfoMap;
    OrderedMap<std::string, std::shared_ptr<SceneHandle>> m_LoadedScenes;
    OrderedMap<std::string, std::shared_ptr<AssetHandle>> m_batchHandles;
};

} // namespace zel
