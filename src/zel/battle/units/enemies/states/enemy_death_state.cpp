/*
 * Carries an enemy from its death to the removal of its node. Entering marks it dead, starts the
 * death clip and queues the monsters it splits into, and `Update` later takes the node away.
 * `m_deathDelay`, read on entry, times both the arrival of those monsters and the removal, so the
 * two stay in step.
 */
#include "zel/battle/units/enemies/states/enemy_death_state.h"

#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_layer.h"
#include "zel/battle/core/bridge/defence_logic.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/services/log/log_util.h"

namespace zel {

using BattleConstants::Animation;

namespace {

constexpr float kSuccessorSpacing = 75.0F;

Vector3 successorPosition(Vector3 center, int index, int count) {
    const auto& limits = BattleAOT::DefenceLayer().getEnemyLimitPointsList();
    const float left = checkedAt(limits, 0)->position().x;
    const float right = checkedAt(limits, 1)->position().x;
    // Centres the row on the dying enemy: 3 monsters stand at -75, 0 and 75 from it, and 2 at
    // -37.5 and 37.5.
    const float x = center.x + toFloat(index) * kSuccessorSpacing -
                    toFloat(count - 1) * kSuccessorSpacing * 0.5F;
    // Close to a limit, several monsters can end up on the same x.
    return {math::clamp(x, left, right), center.y, center.z};
}

} // namespace

void EnemyDeathState::Enter(const StateChangeData* stateData) {
    EnemyBaseState::Enter(stateData);
    const Life<EnemyNode> node(enemyNode());
    node->isDeath = true;
    // Read before `startDeath`, since the node is checked again after that call and may be gone.
    m_deathDelay = node->animationTimeMap.valueOr(Animation::Death);
    node->startDeath();
    if (node) {
        node->setAnimation(Animation::Death, false);
        callSuccessors();
    }
}

void EnemyDeathState::callSuccessors() const {
    const Ref<EnemyData> dying = enemyNode().enemyData();
    const int count = countOf(dying->deadCall());
    if (count > 0 && !dying->groupData()) {
        LogUtil::LogError("Enemy {0} cannot split: its group has been released.", dying->enemyId());
        return;
    }
    const Vector3 center = enemyNode().transform().position();
    for (int index = 0; dying && index < count; ++index) {
        // The totals are split evenly: 90 coins among 3 monsters are 30 for each.
        const Ref<EnemyData> successor = EnemyData::Create(
            *dying->groupData(), *checkedAt(dying->deadCall(), index),
            dying->deadCallTotalExp / toFloat(count), dying->deadCallTotalCoin / toFloat(count),
            dying->deadCallTotalGold / toFloat(count), 0.0F);
        successor->activeAttributer();
        BattleAOT::DefenceOutEnemyLogic().addWaitCallEnemy(
            *successor, successorPosition(center, index, count), m_deathDelay);
    }
}

void EnemyDeathState::Update() {
    if (m_deathDelay <= secondsInState()) {
        // Without its object the node is no longer updated, so this happens once.
        enemyNode().sceneObject().setActive(false);
        enemyNode().remove();
    }
}

} // namespace zel
