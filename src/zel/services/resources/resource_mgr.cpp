/*
 * Loads assets by path through one shared manager, choosing the source by run mode. Outside the
 * local-files mode the typed loaders end in the untyped `load`, which asks the package system
 * synchronously, and the cast to the wanted type turns an asset of another kind into null. Text
 * has extra routes: files on disk for JSON, built-in resources for text assets. The manager is set
 * up on first use through `Instance`, and `Dispose` resets it so that the next use sets it up
 * again.
 */
#include "zel/services/resources/resource_mgr.h"

#include "zel/base/json.h"
#include "zel/base/text.h"
#include "zel/platform/assets/built_in_resources.h"
#include "zel/platform/assets/text_asset.h"
#include "zel/platform/audio/audio_clip.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/framework/resources/resource_component.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/skeleton/skeleton_data.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/storage/paths.h"
#include "zel/platform/templates/prefab.h"
#include "zel/product/resource_constant.h"
#include "zel/product/version.h"

namespace zel {
namespace {

EngineLocal<ResourceMgr> instance;

bool usesLocalFiles() {
    return deref(Version::RunModeData()).ResourceMode == ResourceType::LocalFiles;
}

// "Ui/icon.png" becomes "Assets/Ui/icon.png", while "Assets/Ui/icon.png" passes unchanged.
std::string belowAssets(std::string_view path) {
    return path.starts_with("Assets") ? std::string(path) : paths::join("Assets", path);
}

/// "Assets/Resources/Config/texts.json" names the built-in resource "Config/texts".
std::optional<std::string_view> builtInNameOf(std::string_view path) {
    // The example splits into "Assets/" and "/Config/texts.json"; dropping the leading slash and
    // the extension leaves "Config/texts". A path that ends in "Resources" has an empty second
    // part and names nothing. The result is a view into `path`, so it must not outlive it.
    const std::vector<std::string_view> parts = split(path, "Resources");
    if (parts.size() < 2 || parts[1].empty()) {
        return std::nullopt;
    }
    return paths::withoutExtension(parts[1].substr(1));
}

} // namespace

ResourceMgr& ResourceMgr::Instance() {
    ResourceMgr& manager = *instance;
    if (!manager.m_isSetUp) {
        // The flag is set only after the table was read, so a read that throws is tried again at
        // the next call.
        manager.readReferenceTable();
        manager.m_isSetUp = true;
    }
    return manager;
}

void ResourceMgr::Dispose() {
    // In place, so that a reference which a caller still holds stays sound.
    *instance = ResourceMgr();
}

std::shared_ptr<Prefab> ResourceMgr::loadPrefab(std::string_view path) {
    return load<Prefab>(path);
}

std::shared_ptr<AudioClip> ResourceMgr::loadAudioClip(std::string_view path) {
    return load<AudioClip>(path);
}

std::shared_ptr<Sprite> ResourceMgr::loadSprite(std::string_view path) {
    return load<Sprite>(belowAssets(path));
}

std::shared_ptr<Texture2D> ResourceMgr::loadTexture2D(std::string_view path) {
    return load<Texture2D>(belowAssets(path));
}

std::shared_ptr<SkeletonData> ResourceMgr::loadSkeletonData(std::string_view path) {
    return load<SkeletonData>(belowAssets(path));
}

std::optional<std::string> ResourceMgr::loadJson(std::string_view path) {
    if (usesLocalFiles()) {
        return files::exists(path) ? std::optional(files::readText(path)) : std::nullopt;
    }
    const std::shared_ptr<TextAsset> asset = load<TextAsset>(path);
    return asset ? std::optional<std::string>(asset->text()) : std::nullopt;
}

std::shared_ptr<TextAsset> ResourceMgr::loadTextAsset(std::string_view path) {
    // There is no package to fall back on here, so the path goes to the built-in resources just as
    // it was given.
    if (usesLocalFiles()) {
        return BuiltInResources::load<TextAsset>(path);
    }
    if (const std::optional<std::string_view> name = builtInNameOf(path)) {
        if (std::shared_ptr<TextAsset> builtIn = BuiltInResources::load<TextAsset>(*name)) {
            return builtIn;
        }
    }
    return load<TextAsset>(path);
}

bool ResourceMgr::hasAsset(std::string_view path) {
    if (usesLocalFiles() || path.empty()) {
        return false;
    }
    if (m_existsAssetNames.contains(path)) {
        return true;
    }
    // The comparison relies on the order of `HasAssetResult`: `NotReady` and the values below it
    // count as absent. Since such an answer may change later, it is asked for again each time.
    const bool exists = FrameworkRegistry::get<ResourceComponent>()->HasAsset(
                            path, ResourceConstant::PackageName) > HasAssetResult::NotReady;
    if (exists) {
        m_existsAssetNames.insert(path);
    }
    return exists;
}

std::shared_ptr<ABLoader> ResourceMgr::GetABLoader(std::string_view bundleName) const {
    return m_loadedBundleLoaders.valueOr(bundleName);
}

std::shared_ptr<Asset> ResourceMgr::load(std::string_view path, AssetType type) {
    if (usesLocalFiles() || path.empty()) {
        return nullptr;
    }
    return FrameworkRegistry::get<ResourceComponent>()->manager().loadAssetSync(path, type, {});
}

void ResourceMgr::readReferenceTable() {
    const auto table = BuiltInResources::load<TextAsset>("PrefabResRefs");
    // Without the table the manager still counts as set up, with no references.
    if (!table) {
        return;
    }
    const Json content = Json::parse(table->text());
    // The table maps each key to an array of records, and each record is itself an array: object
    // path, component name, resource path, in that order.
    for (const auto& [key, records] : content.asObject()) {
        std::vector<PrefabResourceReference>& references = m_referenceTable.set(key, {});
        for (const Json& record : records.asArray()) {
            const auto text = [&](int index) {
                return checkedAt(record.asArray(), index).asString();
            };
            references.push_back({text(0), text(1), text(2)});
        }
    }
}

} // namespace zel
