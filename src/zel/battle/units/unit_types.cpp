/*
 * Adds the enemy node, its models, its info bars and the skeleton budget manager as component
 * types to the registry that the caller passes in. It keeps nothing itself, so each registry needs
 * a call of its own.
 */
#include "zel/battle/units/enemies/bars/elite_info_node.h"
#include "zel/battle/units/enemies/bars/enemy_info_node.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/enemies/models/skeletal_enemy_model.h"
#include "zel/battle/units/enemies/models/sprite_enemy_model.h"
#include "zel/battle/units/enemies/skeleton_simulation_budget_manager.h"
#include "zel/platform/assets/type_registry.h"

namespace zel {

void registerUnitTypes(TypeRegistry& types) {
    types.addComponent<EnemyNode>();
    types.addComponent<SkeletalEnemyModel>();
    types.addComponent<SpriteEnemyModel>();
    types.addComponent<EnemyInfoNode>();
    types.addComponent<EliteInfoNode>();
    types.addComponent<SkeletonSimulationBudgetManager>();
}

} // namespace zel
