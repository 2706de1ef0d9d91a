#pragma once

#include "zel/base/ref.h"
#include "zel/platform/assets/asset_source.h"
#include "zel/platform/framework/resources/resource_manager.h"
#include "zel/platform/scene/component.h"

namespace zel::test {

/// Makes a file loadable through the framework, and so through `ResourceMgr` and `UiUtil`:
///
///     addAsset("Assets/Bullet.prefab", R"({"components": [{"type": "AffectBullet"}]})");
void addAsset(std::string_view path, std::string_view content);

/// The same for an asset that is made in code. Files can refer to it by that path too.
void addAsset(std::string_view path, std::shared_ptr<Asset> asset);

/// Builds a copy of a template that is given as JSON text.
Ref<SceneObject> instantiate(std::string_view json, Ref<Transform> parent = nullptr);

/// A resource manager over files in memory. Every load ends within its call, every asset stays
/// loaded, and a malformed file throws.
class MemoryResources final : public Component, public IResourceManager, public AssetSource {
public:
    /// Made at first use, on a persistent object with the framework's base, pool and resource
    /// components. It also sets a run mode that uses packages, unless there is one.
    [[nodiscard]] static MemoryResources& current();

    void add(std::string_view path, std::string_view content);
    void add(std::string_view path, std::shared_ptr<Asset> asset);
    void remove(std::string_view path);

    using AssetSource::load;
    std::shared_ptr<Asset> load(std::string_view path, AssetType type) override;
    std::optional<Bytes> readFile(std::string_view path) override;

    void SetReadOnlyPath(std::string_view) override {}
    void SetReadWritePath(std::string_view) override {}
    void Initialize() override {}
    void SetResourceMode(zel::ResourceMode mode) override { m_mode = mode; }
    void SetObjectPoolManager(ObjectPoolComponent*) override {}
    void applySettings(const ResourceSettings&) override {}
    [[nodiscard]] zel::ResourceMode ResourceMode() const override { return m_mode; }
    [[nodiscard]] const std::string& DefaultPackageName() const override { return m_packageName; }

    Task<std::optional<InitializationResult>> InitializePackage(std::string) override;
    HasAssetResult HasAsset(std::string_view path, std::string_view) override;
    void LoadAsset(std::string_view path, std::optional<AssetType> type, int,
                   std::shared_ptr<const LoadAssetCallbacks> callbacks, UserData userData,
                   std::string_view) override;
    std::shared_ptr<Asset> loadAssetSync(std::string_view path, AssetType type,
                                         std::string_view) override;
    Task<std::shared_ptr<Asset>> loadAssetAsync(std::string path, LoadUpdateCallback,
                                                CancellationToken, std::string) override;
    Task<AssetsByName> loadMultipleAssetAsync(std::optional<std::vector<std::string>> paths,
                                              LoadUpdateCallback, CancellationToken,
                                              std::string) override;
    void UnloadAsset(const std::shared_ptr<Asset>&) override {}

    // Scenes are not served this way: `load<SceneAsset>(path)->load(mode)` makes one.
    void LoadScene(std::string_view, int, std::shared_ptr<const LoadSceneCallbacks>, UserData,
                   std::string_view) override;
    Task<bool> LoadSceneAsync(std::string, int, std::shared_ptr<const LoadSceneCallbacks>, UserData,
                              LoadSceneMode, bool, bool, std::string, bool) override;
    void UnloadScene(std::string_view, std::shared_ptr<const UnloadSceneCallbacks>,
                     UserData) override;
    void ShutdownScene(std::string_view, std::shared_ptr<const UnloadSceneCallbacks>, UserData,
                       std::string_view) override;

private:
    OrderedMap<std::string, Bytes> m_files;
    OrderedMap<std::string, std::shared_ptr<Asset>> m_readyAssets;
    OrderedMap<int, std::shared_ptr<Asset>> m_loadedById;
    zel::ResourceMode m_mode = zel::ResourceMode::Package;
    std::string m_packageName = "ZelABPackage";
};

} // namespace zel::test
