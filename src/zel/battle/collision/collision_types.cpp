/*
 * Adds the three collision components to the registry that the caller passes in; this function
 * itself creates none of them.
 */
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/collision/debug/mesh_drawer.h"
#include "zel/battle/collision/targeting/pursuit_enemy_node.h"
#include "zel/platform/assets/type_registry.h"

namespace zel {

void registerCollisionTypes(TypeRegistry& types) {
    types.addComponent<CollideController>();
    types.addComponent<MeshDrawer>();
    types.addComponent<PursuitEnemyNode>();
}

} // namespace zel
