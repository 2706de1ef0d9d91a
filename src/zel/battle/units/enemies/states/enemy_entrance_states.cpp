/*
 * Runs the timed entrance: the scene object is shown at once, but the node is marked active only
 * when the time is up, just before the change to Walk.
 */
#include "zel/battle/units/enemies/states/enemy_entrance_states.h"

#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/enemies/states/enemy_state_machine.h"

namespace zel {

void EnemyEntranceState::Enter(const StateChangeData* stateData) {
    EnemyBaseState::Enter(stateData);
    enemyNode().sceneObject().setActive(true);
    enemyNode().setAnimation(m_clip, true);
}

void EnemyEntranceState::Update() {
    EnemyBaseState::Update();
    if (secondsInState() > m_seconds) {
        enemyNode().isActive(true);
        stateMachine().changeState(EnemyState::Walk);
    }
}

} // namespace zel
