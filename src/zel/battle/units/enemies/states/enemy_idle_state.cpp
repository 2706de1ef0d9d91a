/*
 * Loops the idle clip on entry and adds no per-frame work of its own.
 */
#include "zel/battle/units/enemies/states/enemy_idle_state.h"

#include "zel/battle/units/enemies/enemy_node.h"

namespace zel {

void EnemyIdleState::Enter(const StateChangeData* stateData) {
    EnemyBaseState::Enter(stateData);
    enemyNode().setAnimation(BattleConstants::Animation::Idle, true);
}

} // namespace zel
