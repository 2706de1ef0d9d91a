/*
 * Ties the `.prefab` and `.scene` extensions to decoders that parse a file into an object plan and
 * wrap it in a shared asset, each with its own parser.
 */
#include "zel/platform/templates/object_plan.h"
#include "zel/platform/templates/prefab.h"
#include "zel/platform/templates/scene_asset.h"

namespace zel {
namespace {

std::shared_ptr<Prefab> decodePrefab(const AssetFile& file) {
    return std::make_shared<Prefab>(ObjectPlan::parseTemplate(file));
}

std::shared_ptr<SceneAsset> decodeScene(const AssetFile& file) {
    return std::make_shared<SceneAsset>(ObjectPlan::parseScene(file));
}

} // namespace

void registerTemplateTypes(TypeRegistry& types) {
    types.addDecoder<Prefab, &decodePrefab>({".prefab"});
    types.addDecoder<SceneAsset, &decodeScene>({".scene"});
}

} // namespace zel
