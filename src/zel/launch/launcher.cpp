#include "zel/launch/launcher.h"

#include "zel/base/format.h"
#include "zel/launch/entry/game_main_entry.h"
#include "zel/launch/outside/attribution_expand.h"
#include "zel/launch/outside/outside_services.h"
#include "zel/launch/procedures/passing_procedures.h"
#include "zel/platform/assets/folder_asset_source.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/framework/procedures/procedure_component.h"
#include "zel/platform/scene/scene.h"
#include "zel/platform/templates/scene_asset.h"

namespace zel {

Ref<Scene> Launcher::start() {
    FolderAssetSource builtIn(Host::current().builtInDataPath);
    const std::shared_ptr<SceneAsset> asset = builtIn.load<SceneAsset>(kScenePath);
    if (!asset) {
        throw IoError(formatText("There is no \"{0}\" in \"{1}\".", kScenePath, builtIn.folder()));
    }
    const Ref<Scene> scene = asset->load(LoadSceneMode::Single);

    // With no service behind it, the wrapper would blank the device's identifier in every request.
    const Ref<AttributionExpand> attribution = AttributionExpand::find();
    if (attribution && !OutsideServices::current().attribution) {
        attribution->destroyImmediate();
    }
    return scene;
}

bool Launcher::hasHandedOver() {
    const Ref<ProcedureComponent> procedures = GameMainEntry::Procedure();
    return procedures && procedures->machine() && procedures->machine()->isIn<ProcedureMainGame>();
}

} // namespace zel
