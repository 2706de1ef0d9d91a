/*
 * Finds a built-in resource by its path without extension and loads it through one folder source.
 * Files are compared by stem, and the first that gives the wanted type wins.
 */
#include "zel/platform/assets/built_in_resources.h"

#include "zel/platform/assets/folder_asset_source.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/storage/paths.h"

namespace zel {
namespace {

struct ResourcesFolder {
    FolderAssetSource source{paths::join(Host::current().dataPath, "Resources")};
};

EngineLocal<ResourcesFolder> resources;

} // namespace

std::shared_ptr<Asset> BuiltInResources::load(std::string_view path, AssetType type) {
    // Checked here because the folder is listed before the source gets to check the path itself.
    if (!paths::staysInside(path)) {
        return nullptr;
    }
    FolderAssetSource& source = resources->source;
    const std::string_view folder = paths::folder(path);
    for (const std::string& fileName : files::namesIn(paths::join(source.folder(), folder))) {
        if (paths::stem(fileName) == paths::fileName(path)) {
            if (std::shared_ptr<Asset> asset = source.load(paths::join(folder, fileName), type)) {
                return asset;
            }
        }
    }
    return nullptr;
}

} // namespace zel
