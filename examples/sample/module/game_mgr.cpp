// The module's way in.

#include "zel/battle/core/constants/battle_paths.h"
#include "zel/launch/entry/game_main_entry.h"
#include "zel/platform/framework/resources/resource_component.h"
#include "zel/platform/modules/module_entry.h"
#include "zel/platform/templates/scene_asset.h"

#include "sample/module/effect_sound.h"
#include "sample/module/game.h"
#include "sample/module/turret.h"

namespace zel::sample {
namespace {

/// The launch calls this when all is downloaded. The scene replaces the start screen, and its
/// `Game` component takes it from there.
void gameStart() {
    constexpr std::string_view kScene = ZEL_BATTLE_ASSET("Main/Battle.scene");
    deref(GameMainEntry::Resource()->LoadAssetSync<SceneAsset>(kScene)).load(LoadSceneMode::Single);
}

} // namespace
} // namespace zel::sample

void zelRegisterModule(zel::Assembly& assembly, zel::TypeRegistry& types) {
    using namespace zel::sample;
    assembly.identify("HotModules", "1.0");
    assembly.addType("GameMgr").addMethod("gameStart", &gameStart);

    // The components that the scene and the templates name, beside the core's own.
    types.addComponent<EffectSound>();
    types.addComponent<Game>();
    types.addComponent<Turret>();
}
