/*
 * Stops the enemy's animation on entry, sets its speed back to 1 on exit, and returns to the walk
 * once no control buff is left or the enemy is immune.
 */
#include "zel/battle/units/enemies/states/enemy_ctrled_state.h"

#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/enemies/states/enemy_state_machine.h"

namespace zel {

void EnemyCtrledState::Enter(const StateChangeData* stateData) {
    EnemyBaseState::Enter(stateData);
    enemyNode().setAnimationSpeed(0.0F);
}

void EnemyCtrledState::Exit(const StateChangeData* /*stateData*/) {
    enemyNode().setAnimationSpeed(1.0F);
}

void EnemyCtrledState::Update() {
    EnemyBaseState::Update();
    if (enemyData().hasControlBuff()) {
        if (!enemyData().isImmuneControl()) {
            return;
        }
        // An immune enemy sheds the control first, so it does not walk off still held.
        enemyNode().shakeOffControl();
    }
    stateMachine().changeState(EnemyState::Walk);
}

} // namespace zel
