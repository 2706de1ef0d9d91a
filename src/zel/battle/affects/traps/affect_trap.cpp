/*
 * Gives a trap its radius on activation, then gathers enemies at each tick. An empty tick changes
 * nothing; the first one with enemies reports them with zero damage and ends the ticking.
 */
#include "zel/battle/affects/traps/affect_trap.h"

#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_data.h"

namespace zel {

void AffectTrap::activeAffect(Life<Attributer> owner, std::shared_ptr<BaseAffectConfig> config) {
    if (activateAs(m_affectConfig, owner, std::move(config))) {
        affectData = m_affectConfig->affectData;
        scaleEffectToRadius(m_affectConfig->radius);
    }
}

AffectExecuteData AffectTrap::executeAffect() {
    AffectExecuteData tick = beginTick();
    for (const Life<EnemyNode>& enemy : gatherEnemies(ImmuneText::Silent)) {
        tick.hitEnemyDataList.push_back({enemy, DamageData::allZero()});
    }
    if (!tick.hitEnemyDataList.empty()) {
        // Cleared on a hit alone, so a trap that found nobody stays armed.
        m_affectConfig->continueExecuting = false;
        BattleAOT::DefenceData().checkTrapPos(m_affectConfig->originPosition.x);
    }
    return tick;
}

} // namespace zel
