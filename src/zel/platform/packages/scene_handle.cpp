/*
 * Loads a scene's asset through the base handle, then opens the scene when it is neither suspended
 * nor short of its time slice, and closes it again on request.
 */
#include "zel/platform/packages/scene_handle.h"

#include "zel/platform/packages/asset_packages.h"
#include "zel/platform/scene/scene.h"
#include "zel/platform/templates/scene_asset.h"

namespace zel {

SceneHandle::SceneHandle(std::shared_ptr<PackageContent> content, std::string location,
                         SceneLoadOptions options)
    : AssetHandle(std::move(content), std::move(location), AssetType::of<SceneAsset>()),
      m_options(options) {}

Task<> SceneHandle::load() {
    co_await AssetHandle::load();
    while (m_options.isSuspended) {
        co_await nextFrame();
    }
    if (m_options.priority <= 0) {
        co_await AssetPackages::waitForTimeSlice();
    }
    m_scene = std::static_pointer_cast<SceneAsset>(asset())->load(m_options.mode);
}

std::shared_ptr<AsyncOperation> SceneHandle::unloadAsync() {
    // A suspended load would never complete, and `unload` would wait for it forever.
    resume();
    return launch(unload(std::static_pointer_cast<SceneHandle>(shared_from_this())));
}

// The shared pointer in the coroutine's parameters keeps the handle alive until the unload ends,
// even if the caller drops it.
Task<> SceneHandle::unload(std::shared_ptr<SceneHandle> handle) {
    co_await handle->completion();
    if (handle->failed()) {
        throw InvalidOperationError("The scene was never loaded.");
    }
    if (handle->m_scene) {
        handle->m_scene->unload();
    }
    handle->release();
}

} // namespace zel
