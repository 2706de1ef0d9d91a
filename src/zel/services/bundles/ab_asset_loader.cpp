/*
 * Fetches an asset from a bundle either within the call or through a request that `UpdateState`
 * polls. The direct loads catch exceptions, log them and record the outcome in `state`.
 * `beginLoad` only sets up the request; the outcome, the callback and the log line come with the
 * `UpdateState` call that finds it done.
 */
#include "zel/services/bundles/ab_asset_loader.h"

#include "zel/base/format.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/packages/asset_bundle.h"

namespace zel {

ABAssetLoader::ABAssetLoader(std::string path, std::shared_ptr<AssetBundle> bundle,
                             Callback onComplete)
    : assetPath(std::move(path)), ab(std::move(bundle)), complete(std::move(onComplete)) {}

std::shared_ptr<Asset> ABAssetLoader::loadAsset(AssetType type, std::string_view typeName) {
    if (!ab) {
        return nullptr;
    }
    try {
        std::shared_ptr<Asset> asset = ab->load(assetPath, type);
        state = AssetLoaderState::Complete;
        return asset;
    } catch (const std::exception& error) {
        state = AssetLoaderState::Fail;
        EngineLog::error(formatText("loadAssets Fail. msg:{0},path:{1},type:{2}", error.what(),
                                    assetPath, typeName));
        return nullptr;
    }
}

std::shared_ptr<Asset> ABAssetLoader::loadSubAsset(AssetType type, std::string_view name) {
    if (!ab) {
        return nullptr;
    }
    state = AssetLoaderState::Loading;
    try {
        // A null result falls through to the same `Fail` as an exception, unlike in `loadAsset`,
        // where null counts as complete.
        if (std::shared_ptr<Asset> asset = ab->loadSubAsset(assetPath, name, type)) {
            state = AssetLoaderState::Complete;
            return asset;
        }
        EngineLog::error(formatText("没加载到{0}", name));
    } catch (const std::exception& error) {
        EngineLog::error(
            formatText("加载失败:{0},assetPath:{1},assetName:{2}", error.what(), assetPath, name));
    }
    state = AssetLoaderState::Fail;
    return nullptr;
}

void ABAssetLoader::beginLoad(AssetType type, std::optional<std::string> subAsset) {
    if (!ab) {
        return;
    }
    m_isLoadSubAsset = subAsset.has_value();
    m_subAssetName = subAsset.value_or("");
    // The request holds its own copies of bundle, path and name, so it does not rely on the
    // loader's members. A request still held from an earlier call is replaced.
    m_request.emplace([bundle = ab, path = assetPath, type, subAsset] {
        return subAsset ? bundle->loadSubAsset(path, *subAsset, type) : bundle->load(path, type);
    });
}

AssetLoaderState ABAssetLoader::UpdateState() {
    if (!m_request || !m_request->operation().isDone()) {
        return state;
    }
    const std::shared_ptr<Asset> asset = m_request->value();
    // Cleared before the callback, so that a new load begun from inside it is kept, and a later
    // `UpdateState` does not report the same result twice.
    m_request.reset();

    // No member is touched after the callback, which may well drop the loader.
    const AssetLoaderState outcome = asset ? AssetLoaderState::Complete : AssetLoaderState::Fail;
    const std::string path = assetPath;
    state = outcome;
    complete(asset);
    if (!asset) {
        EngineLog::error(formatText("Asset = {0} 加载失败", path));
    }
    return outcome;
}

} // namespace zel
