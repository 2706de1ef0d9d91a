/*
 * Stores where a called enemy is to appear, and raises `onEnemyDue` for it once the delay has run
 * out.
 */
#include "sample/battle/enemy_logic.h"

#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/enemies/enemy_data.h"

namespace zel::sample {

void EnemyLogic::addWaitCallEnemy(EnemyData& enemyData, Vector3 appearPosition, float delayTime) {
    enemyData.appearPosition = appearPosition;
    const auto announce = [logic = Ref(this), enemy = Ref(&enemyData)] {
        // The delay may outlast either object, and then nothing is announced.
        if (logic && enemy) {
            logic->onEnemyDue(*enemy);
        }
    };
    BattleTime::scheduleOnce(announce, delayTime);
}

} // namespace zel::sample
