#include "zel/launch/procedures/game_package.h"

#include "zel/launch/entry/game_main_entry.h"
#include "zel/platform/framework/resources/resource_component.h"
#include "zel/platform/packages/asset_packages.h"

namespace zel {

ResourcePackage& gamePackage() {
    return AssetPackages::package(GameMainEntry::Resource()->DefaultPackageName());
}

} // namespace zel
