/*
 * Searches enemy lists and narrows units down to living enemies.
 */
#include "zel/battle/affects/enemy_list.h"

#include "zel/battle/units/enemies/enemy_node.h"

#include <algorithm>

namespace zel {

bool contains(const EnemyList& enemies, const Life<EnemyNode>& enemy) {
    return std::find(enemies.begin(), enemies.end(), enemy) != enemies.end();
}

Life<EnemyNode> asLivingEnemy(const Life<Attributer>& unit) {
    const Life<EnemyNode> enemy = unit.as<EnemyNode>();
    // The cast gives null for other units, so the null check must come first.
    return enemy && enemy->isLiving() ? enemy : nullptr;
}

} // namespace zel
