/*
 * Serves assets to the framework out of two tables in memory: file contents, which are turned into
 * assets on loading, and ready assets, which are handed out as they are. The free functions reach
 * the manager through `current`, which installs it when the framework has none of this kind. Loads
 * by callback, by direct call and by task all end in `load(path, type)`, so they share its rules
 * on type and absence. A path lives in at most one of the two tables.
 */
#include "support/memory_resources.h"

#include "zel/platform/framework/base_component.h"
#include "zel/platform/framework/pools/object_pool_component.h"
#include "zel/platform/framework/resources/resource_component.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/prefab.h"
#include "zel/product/version.h"

namespace zel::test {
namespace {

// A part that is already registered is used wherever it lives, so `home` gains only those that are
// absent.
template <class Part>
Part& frameworkPart(SceneObject& home) {
    const Ref<Part> present = FrameworkRegistry::get<Part>();
    return present ? *present : *home.addComponent<Part>();
}

// Being `[[noreturn]]`, it lets a method with a result end in this call without a return
// statement.
[[noreturn]] void refuseScenes() {
    throw NotSupportedError("MemoryResources serves no scenes.");
}

} // namespace

void addAsset(std::string_view path, std::string_view content) {
    MemoryResources::current().add(path, content);
}

void addAsset(std::string_view path, std::shared_ptr<Asset> asset) {
    MemoryResources::current().add(path, std::move(asset));
}

// Every call uses the same path, so the template of the call before is replaced, as is anything a
// test has added under that path itself.
Ref<SceneObject> instantiate(std::string_view json, Ref<Transform> parent) {
    constexpr std::string_view kPath = "Assets/Object.prefab";
    addAsset(kPath, json);
    return MemoryResources::current().load<Prefab>(kPath)->instantiate(parent);
}

// Looks the manager up through the registry each time and keeps no static pointer, so a newly
// started framework gets a manager of its own. If the base component holds a manager of another
// kind, the cast yields null and a new `MemoryResources` takes its place.
MemoryResources& MemoryResources::current() {
    if (const Ref<BaseComponent> base = FrameworkRegistry::get<BaseComponent>()) {
        if (const auto installed = base->customResourceManager().as<MemoryResources>()) {
            return *installed;
        }
    }
    // A run mode that was set earlier stays untouched, even if its resource mode differs.
    if (std::optional<RunMode>& runMode = Version::RunModeData(); !runMode) {
        runMode.emplace().ResourceMode = ResourceType::BackendAssets;
    }
    SceneObject& home = *SceneObject::create("Framework");
    home.makePersistent();
    const Ref<MemoryResources> manager = home.addComponent<MemoryResources>();
    // This makes the next `current` find the manager, since it asks the base component.
    frameworkPart<BaseComponent>(home).customResourceManager(manager);
    frameworkPart<ObjectPoolComponent>(home);
    frameworkPart<ResourceComponent>(home);
    return *manager;
}

void MemoryResources::add(std::string_view path, std::string_view content) {
    // Clears both tables first. If a ready asset stayed under this path, `load` would return it
    // and never reach the new content.
    remove(path);
    m_files.set(path, toBytes(content));
}

void MemoryResources::add(std::string_view path, std::shared_ptr<Asset> asset) {
    remove(path);
    m_readyAssets.set(path, std::move(asset));
}

// `m_loadedById` is left alone on purpose of lifetime: an asset loaded earlier stays alive for
// those who still use it, while the path no longer leads to it.
void MemoryResources::remove(std::string_view path) {
    m_files.erase(path);
    m_readyAssets.erase(path);
    forget(path);
}

// Ready assets come first. One of the wrong type gives null at once, without a look at the files,
// which cannot hold the same path.
std::shared_ptr<Asset> MemoryResources::load(std::string_view path, AssetType type) {
    if (const std::shared_ptr<Asset> ready = m_readyAssets.valueOr(path)) {
        return type.accepts(ready.get()) ? ready : nullptr;
    }
    // The qualified name calls the base class; a plain `load` would come back to this override
    // without end.
    std::shared_ptr<Asset> asset = AssetSource::load(path, type);
    if (asset) {
        // Holds the asset for as long as the manager lives. The key is the instance id, so loading
        // the same asset again takes no second entry.
        m_loadedById.set(asset->instanceId(), asset);
    }
    return asset;
}

// Sees only file contents, not ready assets. An empty file gives an empty value, which differs
// from the `nullopt` of an absent one.
std::optional<Bytes> MemoryResources::readFile(std::string_view path) {
    const Bytes* const content = m_files.find(path);
    return content != nullptr ? std::optional(*content) : std::nullopt;
}

Task<std::optional<InitializationResult>> MemoryResources::InitializePackage(std::string) {
    co_return InitializationResult{true, {}};
}

// Ignores the type, so a path reported as present can still fail to load as the type that is asked
// for.
HasAssetResult MemoryResources::HasAsset(std::string_view path, std::string_view) {
    return m_files.contains(path) || m_readyAssets.contains(path) ? HasAssetResult::AssetOnDisk
                                                                  : HasAssetResult::NotExist;
}

// One of the callbacks runs before this returns, so the caller's state must be ready beforehand. A
// wrong type is reported as `NotExist` too, because `load` gives null for both.
void MemoryResources::LoadAsset(std::string_view path, std::optional<AssetType> type, int,
                                std::shared_ptr<const LoadAssetCallbacks> callbacks,
                                UserData userData, std::string_view) {
    const std::string name(path);
    if (const std::shared_ptr<Asset> asset = load(path, type.value_or(AssetType::any()))) {
        deref(callbacks).success(name, asset, 0.0F, userData);
    } else {
        deref(callbacks).failure(name, LoadResourceStatus::NotExist, "No such asset.", userData);
    }
}

std::shared_ptr<Asset> MemoryResources::loadAssetSync(std::string_view path, AssetType type,
                                                      std::string_view) {
    return load(path, type);
}

Task<std::shared_ptr<Asset>> MemoryResources::loadAssetAsync(std::string path, LoadUpdateCallback,
                                                             CancellationToken, std::string) {
    co_return load(path, AssetType::any());
}

Task<IResourceManager::AssetsByName>
MemoryResources::loadMultipleAssetAsync(std::optional<std::vector<std::string>> paths,
                                        LoadUpdateCallback, CancellationToken, std::string) {
    AssetsByName assets;
    for (const std::string& path : deref(paths)) {
        // A path that cannot be loaded still gets its entry, with null as the asset.
        assets.set(path, load(path, AssetType::any()));
    }
    co_return assets;
}

void MemoryResources::LoadScene(std::string_view, int, std::shared_ptr<const LoadSceneCallbacks>,
                                UserData, std::string_view) {
    refuseScenes();
}

// Not a coroutine, as its body has no `co_return`: the error is thrown by the call itself and not
// when the task is awaited.
Task<bool> MemoryResources::LoadSceneAsync(std::string, int,
                                           std::shared_ptr<const LoadSceneCallbacks>, UserData,
                                           LoadSceneMode, bool, bool, std::string, bool) {
    refuseScenes();
}

void MemoryResources::UnloadScene(std::string_view, std::shared_ptr<const UnloadSceneCallbacks>,
                                  UserData) {
    refuseScenes();
}

void MemoryResources::ShutdownScene(std::string_view, std::shared_ptr<const UnloadSceneCallbacks>,
                                    UserData, std::string_view) {
    refuseScenes();
}

} // namespace zel::test
