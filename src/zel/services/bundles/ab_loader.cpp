/*
 * Opens a bundle file through a request, which `UpdateState` polls or the `StartLoadSync`
 * coroutine awaits. A polled success only changes the state; `CallFinish` then reports full
 * progress and success.
 */
#include "zel/services/bundles/ab_loader.h"

#include "zel/platform/engine/engine_log.h"
#include "zel/platform/packages/asset_bundle.h"

namespace zel {

ABLoader::ABLoader(std::string name, std::string path, Action<bool> onComplete,
                   Action<float> onProgress)
    : resPath(std::move(path)),
      complete(std::move(onComplete)),
      progress(std::move(onProgress)),
      m_name(std::move(name)) {}

BundleCreateRequest ABLoader::requestBundle() const {
    return BundleCreateRequest(
        [path = resPath] { return AssetBundle::loadFromFile(path, std::nullopt, kBundleOffset); });
}

void ABLoader::StartLoadAsync() {
    m_request = requestBundle();
}

Routine ABLoader::StartLoadSync() {
    const BundleCreateRequest request = requestBundle();
    co_await request.operation().completion();
    // Written through the loader after the wait, hence the demand that it outlive the routine.
    m_bundle = request.value();
}

// The callbacks come last in these functions, since one may well drop the loader.

ABLoaderState ABLoader::UpdateState() {
    if (!m_request) {
        return state;
    }
    if (!m_request->operation().isDone()) {
        state = ABLoaderState::Loading;
        progress(m_request->operation().progress());
        return ABLoaderState::Loading;
    }
    m_bundle = m_request->value();
    m_request.reset();
    if (m_bundle) {
        return state = ABLoaderState::Complete;
    }
    // Built ahead of the callback, because `m_name` may be gone once `complete` has run.
    const std::string failure = "AssetBundle = " + m_name;
    state = ABLoaderState::Fail;
    complete(false);
    EngineLog::error(failure);
    return ABLoaderState::Fail;
}

void ABLoader::CallFinish() const {
    // `progress` runs first and may drop the loader, so `complete` is copied beforehand to be
    // still callable.
    const Action<bool> onComplete = complete;
    progress(1.0F);
    onComplete(true);
}

std::vector<std::string> ABLoader::GetAllAssetNames() const {
    return deref(m_bundle).assetNames();
}

void ABLoader::Unload() {
    deref(m_bundle).unload();
}

} // namespace zel
