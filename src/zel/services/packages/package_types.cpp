/*
 * Makes the asset package resource manager available as a component through the type registry.
 */
#include "zel/platform/assets/type_registry.h"
#include "zel/services/packages/asset_package_resource_manager.h"

namespace zel {

void registerPackageTypes(TypeRegistry& types) {
    types.addComponent<AssetPackageResourceManager>();
}

} // namespace zel
