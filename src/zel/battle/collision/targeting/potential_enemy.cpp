/*
 * Condenses an enemy and its offset into the whole numbers by which a search can compare
 * candidates.
 */
#include "zel/battle/collision/targeting/potential_enemy.h"

#include "zel/base/numbers.h"
#include "zel/battle/collision/i_enemy_node.h"

namespace zel {

PotentialEnemy PotentialEnemy::CreatePotentialEnemy(IEnemyNode& enemy, Vector3 offset) {
    // An offset of (3, 0, −4.5) gives 29 for the squared distance, 4 for z and 3 for x.
    PotentialEnemy candidate{
        .Enemy = &enemy,
        .SqrtDistance = truncateToInt<std::int64_t>(math::sqrMagnitude(offset)),
        .DistanceZ = truncateToInt<std::int64_t>(math::abs(offset.z)),
        .DistanceX = truncateToInt<std::int64_t>(math::abs(offset.x)),
        .Hp = truncateToInt<std::int64_t>(enemy.getHp()),
    };
    enemy.getMonsterType(candidate.IsBoss, candidate.IsElite);
    return candidate;
}

} // namespace zel
