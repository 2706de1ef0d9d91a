#pragma once

#include "zel/base/ordered_map.h"
#include "zel/base/ordered_set.h"
#include "zel/platform/assets/asset_type.h"

#include <optional>
#include <span>

namespace zel {

class ABLoader;
class AudioClip;
class Prefab;
class SkeletonData;
class Sprite;
class TextAsset;
class Texture2D;

/// Says which built-in resource belongs into one component of a template.
struct PrefabResourceReference {
    std::string objectPath;
    std::string componentName;
    std::string resourcePath;
};

/// Loads assets by path, at once, from the default package. A missing asset is null.
///
/// The run mode must be set. With `ResourceType::LocalFiles` there is no package: nothing exists
/// and nothing loads, except text from files and built-in resources.
class ResourceMgr {
public:
    [[nodiscard]] static ResourceMgr& Instance();

    /// The next use starts with an empty existence cache.
    static void Dispose();

    [[nodiscard]] std::shared_ptr<Prefab> loadPrefab(std::string_view path);
    [[nodiscard]] std::shared_ptr<AudioClip> loadAudioClip(std::string_view path);

    // These put "Assets/" in front of a path that does not begin with "Assets".
    [[nodiscard]] std::shared_ptr<Sprite> loadSprite(std::string_view path);
    [[nodiscard]] std::shared_ptr<Texture2D> loadTexture2D(std::string_view path);
    [[nodiscard]] std::shared_ptr<SkeletonData> loadSkeletonData(std::string_view path);

    /// In the local-files mode the path is that of a file on the disk.
    [[nodiscard]] std::optional<std::string> loadJson(std::string_view path);

    /// A path that leads through "Resources" is first tried as a built-in resource.
    [[nodiscard]] std::shared_ptr<TextAsset> loadTextAsset(std::string_view path);

    /// False for an asset that is yet to be downloaded. Only true answers are remembered.
    [[nodiscard]] bool hasAsset(std::string_view path);

    /// Null for a name that no loaded bundle has. The library itself loads none this way.
    [[nodiscard]] std::shared_ptr<ABLoader> GetABLoader(std::string_view bundleName) const;

    /// Gives images their sprite, texts their font, animators their controller and particle
    /// renderers their material, in the copies made from now on. A bad record is logged and
    /// skipped.
    static void SetPrefabResourceReferences(Prefab& prefab,
                                            std::span<const PrefabResourceReference> references);

private:
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(load(path, AssetType::of<T>()));
    }

    [[nodiscard]] static std::shared_ptr<Asset> load(std::string_view path, AssetType type);
    void readReferenceTable();

    bool m_isSetUp = false;
    OrderedSet<std::string> m_existsAssetNames;
    OrderedMap<std::string, std::vector<PrefabResourceReference>> m_referenceTable;
    OrderedMap<std::string, std::shared_ptr<ABLoader>> m_loadedBundleLoaders;
};

} // namespace zel
