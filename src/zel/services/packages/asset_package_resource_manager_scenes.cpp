/*
 * Loads and unloads scenes through AssetPackageHelper and keeps their handles in m_LoadedScenes,
 * by scene name. A load first has to pass sceneObstacle, then beginSceneLoad yields the handle;
 * LoadScene records it at once and leaves a watcher behind, while LoadSceneAsync waits and records
 * it only on success. Unloading looks the handle up by the same name, waits for the operation and
 * then drops the entry. The table is what these paths share: a name found in it counts as loaded.
 */
#include "zel/platform/engine/time.h"
#include "zel/platform/framework/framework_log.h"
#include "zel/platform/framework/resources/resource_component.h"
#include "zel/services/packages/asset_package_helper.h"
#include "zel/services/packages/asset_package_resource_manager.h"

namespace zel {
namespace {

void requireSceneName(std::string_view name) {
    if (name.empty()) {
        throw FrameworkException("Scene asset name is invalid.");
    }
}

void requireUnloadRequest(std::string_view name, const UnloadSceneCallbacks* callbacks) {
    requireSceneName(name);
    if (callbacks == nullptr) {
        throw FrameworkException("Unload scene callbacks is invalid.");
    }
}

void reportNotLoaded(const UnloadSceneCallbacks& callbacks, const std::string& name) {
    callbacks.failure(name, UserData(formatText("Scene '{0}' is not loaded.", name)));
}

std::string loadFailedMessage(std::string_view name, const SceneHandle& handle) {
    return AssetPackageHelper::describe("LoadScene failed, name:{0}, status:{1}, cause:{2}", name,
                                        handle);
}

std::shared_ptr<SceneHandle> beginSceneLoad(const std::string& name, LoadSceneMode mode,
                                            std::string_view packageName,
                                            const LoadSceneCallbacks& callbacks,
                                            const UserData& userData) {
    auto handle = AssetPackageHelper::LoadSceneAsync(name, mode, false, packageName);
    if (callbacks.update) {
        AssetPackageHelper::ProgressNotify(name, handle, callbacks.update, userData);
    }
    return handle;
}

} // namespace

// An empty result means that the load may go ahead; otherwise the text is the finished failure
// message. The table is asked first, so a loaded scene is refused without looking up its asset:
// for a loaded "Battle" the answer is "Scene 'Battle' is already loaded."
std::string AssetPackageResourceManager::sceneObstacle(std::string_view name,
                                                       std::string_view packageName) {
    if (m_LoadedScenes.contains(name)) {
        return formatText("Scene '{0}' is already loaded.", name);
    }
    const AssetInfo info = GetAssetInfo(name, packageName);
    return info.error.empty()
               ? std::string()
               : formatText("Can not load scene '{0}' due to: '{1}'.", name, info.error);
}

// Success here means that the load has started, not that it has finished, which is why the
// reported duration is 0. A load that fails later reaches the log through forgetSceneIfItFails,
// not the failure callback.
void AssetPackageResourceManager::LoadScene(std::string_view sceneAssetName, int /*priority*/,
                                            SceneCallbacks callbacks, UserData userData,
                                            std::string_view packageName) {
    requireSceneName(sceneAssetName);
    if (!callbacks) {
        throw FrameworkException("Load scene callbacks is invalid.");
    }
    const std::string name(sceneAssetName);
    if (const std::string obstacle = sceneObstacle(name, packageName); !obstacle.empty()) {
        reportFailure(callbacks->failure, name, LoadResourceStatus::NotExist, obstacle, userData);
        return;
    }
    const auto handle =
        beginSceneLoad(name, LoadSceneMode::Additive, packageName, *callbacks, userData);
    if (handle->failed()) {
        reportFailure(callbacks->failure, name, LoadResourceStatus::NotReady,
                      loadFailedMessage(name, *handle), userData);
        return;
    }
    // The entry must be there before the watcher starts: if the handle completes early,
    // forgetScene has to find it to remove it.
    m_LoadedScenes.set(name, handle);
    // A name left behind by a failed load would refuse every later load of the scene as loaded.
    detach(forgetSceneIfItFails(name, handle));
    callbacks->success(name, 0.0F, userData, false);
}

Task<> AssetPackageResourceManager::forgetSceneIfItFails(std::string name,
                                                         std::shared_ptr<SceneHandle> handle) {
    co_await handle->completion();
    if (handle->failed()) {
        forgetScene(name, handle);
        FrameworkLog::error(loadFailedMessage(name, *handle));
    }
}

// Erases the entry only if it still holds this very handle. Say handle 1 was dropped by
// ShutdownScene and the scene loaded again as handle 2: when handle 1 fails afterwards, the
// comparison keeps the entry of handle 2.
void AssetPackageResourceManager::forgetScene(std::string_view name,
                                              const std::shared_ptr<SceneHandle>& handle) {
    // By now the name may stand for a later load.
    if (m_LoadedScenes.valueOr(name) == handle) {
        m_LoadedScenes.erase(name);
    }
}

Task<bool> AssetPackageResourceManager::LoadSceneAsync(std::string sceneAssetName, int /*priority*/,
                                                       SceneCallbacks callbacks, UserData userData,
                                                       LoadSceneMode mode, bool /*suspendLoad*/,
                                                       bool /*collectGarbage*/,
                                                       std::string packageName,
                                                       bool changeMainScene) {
    const std::string& name = sceneAssetName;
    requireSceneName(name);
    // Null callbacks are accepted here, unlike in LoadScene: a default-built listener stands in
    // for them. The copy lives in the coroutine across the wait.
    const LoadSceneCallbacks listener = callbacks ? *callbacks : LoadSceneCallbacks();
    if (const std::string obstacle = sceneObstacle(name, packageName); !obstacle.empty()) {
        listener.failure(name, LoadResourceStatus::NotExist, obstacle, userData);
        co_return false;
    }

    // Taken after the checks, so the duration covers the load alone: started at 12.0 and done at
    // 14.5, it reports 2.5.
    const float startTime = Time::time();
    const auto handle = beginSceneLoad(name, mode, packageName, listener, userData);
    co_await handle->completion();
    if (handle->failed()) {
        listener.failure(name, LoadResourceStatus::NotExist, loadFailedMessage(name, *handle),
                         userData);
        co_return false;
    }
    // The table is emptied before the new entry goes in, or the scene just loaded would be
    // forgotten too. With Lobby and Hud in the table, a single load of Battle leaves only Battle;
    // an additive one leaves all three and does not touch the main scene's name.
    if (mode == LoadSceneMode::Single) {
        FrameworkRegistry::get<ResourceComponent>()->ForceUnloadUnusedAssets();
        m_LoadedScenes.clear();
        m_CurrentMainSceneName = name;
    }
    m_LoadedScenes.set(name, handle);
    listener.success(name, Time::time() - startTime, userData, changeMainScene);
    co_return true;
}

// The name is copied into a string because the view's text may be gone by the time the detached
// task resumes.
void AssetPackageResourceManager::UnloadScene(std::string_view sceneAssetName,
                                              UnloadCallbacks callbacks, UserData userData) {
    detach(unloadScene(std::string(sceneAssetName), std::move(callbacks), std::move(userData)));
}

Task<> AssetPackageResourceManager::unloadScene(std::string name, UnloadCallbacks callbacks,
                                                UserData userData) {
    requireUnloadRequest(name, callbacks.get());
    const std::shared_ptr<SceneHandle> handle = m_LoadedScenes.valueOr(name);
    if (!handle) {
        reportNotLoaded(*callbacks, name);
        co_return;
    }
    const std::shared_ptr<AsyncOperation> unloading = handle->unloadAsync();
    co_await unloading->completion();
    // After a failure the entry stays in the table, so the scene still counts as loaded and
    // another unload request finds its handle.
    if (unloading->failed()) {
        FrameworkLog::error(AssetPackageHelper::describe(
            "UnloadScene failed, name:{0}, status:{1}, cause:{2}", name, *handle));
        callbacks->failure(name, userData);
    } else {
        forgetScene(name, handle);
        callbacks->success(name, userData);
    }
}

// Starts no unload operation and waits for nothing; it only gives up the table's reference to the
// handle.
void AssetPackageResourceManager::ShutdownScene(std::string_view sceneAssetName,
                                                UnloadCallbacks callbacks, UserData /*userData*/,
                                                std::string_view /*packageName*/) {
    requireUnloadRequest(sceneAssetName, callbacks.get());
    // Whatever its package, the scene's asset goes with its handle unless something else uses it.
    if (!m_LoadedScenes.erase(sceneAssetName)) {
        reportNotLoaded(*callbacks, std::string(sceneAssetName));
    }
}

} // namespace zel
