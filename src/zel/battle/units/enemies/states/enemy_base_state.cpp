/*
 * Gives the enemy states what they share: the time of entry, access to the node's data and a drift
 * under the machine's push. A derived `Enter` has to call this one, or `secondsInState` would
 * count from an earlier entry.
 */
#include "zel/battle/units/enemies/states/enemy_base_state.h"

#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/enemies/states/enemy_state_machine.h"

namespace zel {

EnemyBaseState::EnemyBaseState(EnemyStateMachine& stateMachine)
    : m_stateMachine(&stateMachine), m_enemyNode(&stateMachine.enemyNode()) {}

void EnemyBaseState::Enter(const StateChangeData* /*stateData*/) {
    m_enterTime = BattleTime::time();
}

void EnemyBaseState::Update() {
    Vector3 push = m_stateMachine->gravity();
    // Height is left out: a push of (3, 5, 0) becomes (3, 0, 0).
    push.y = 0.0F;
    // A walk adds the push to its own step, and the dead lie still.
    const EnemyState state = m_stateMachine->currentState();
    if (math::approximately(push, Vector3{}) || state == EnemyState::Walk ||
        state == EnemyState::Death) {
        return;
    }
    // A push of 4 for 0.5 seconds at a time scale of 0.5 gives a step of 1.
    const Vector3 step = push * BattleTime::deltaTime() * m_enemyNode->getTimeScale();
    moveTo(m_enemyNode->confined(m_enemyNode->transform().position() + step));
}

// The node must have its data by the time a state asks for it.
EnemyData& EnemyBaseState::enemyData() const {
    return *m_enemyNode->enemyData();
}

AttributesData& EnemyBaseState::attributes() const {
    return *m_enemyNode->attributes();
}

const cfg::battle::Monster& EnemyBaseState::enemyConfig() const {
    return deref(enemyData().enemyConfig());
}

float EnemyBaseState::secondsInState() const {
    return BattleTime::time() - m_enterTime;
}

void EnemyBaseState::moveTo(Vector3 position) const {
    enemyData().position(position);
    m_enemyNode->transform().position(position);
}

} // namespace zel
