#pragma once

#include "zel/base/event.h"
#include "zel/battle/core/bridge/defence_logic.h"

namespace zel::sample {

/// Tells the game of enemies that die, and of called ones whose time to enter the field has come.
class EnemyLogic : public IDefenceOutEnemyLogic, public IEnemyEventListener, public Tracked {
public:
    /// Waits on battle time, so a pause holds the enemy back.
    void addWaitCallEnemy(EnemyData& enemyData, Vector3 appearPosition, float delayTime) override;

    void OnEnemyDead(EnemyNode& enemyNode, EnemyData& enemyData, Attributer* attacker) override {
        onEnemyDead(enemyNode, enemyData, attacker);
    }

    /// The game is to give the record a node, at its `appearPosition`.
    Event<EnemyData&> onEnemyDue;

    /// The attacker may be null.
    Event<EnemyNode&, EnemyData&, Attributer*> onEnemyDead;
};

} // namespace zel::sample
