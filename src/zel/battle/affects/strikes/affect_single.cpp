/*
 * Strikes one chosen unit per tick, by one of two routes: an enemy's strike is dealt at once, any
 * other is returned as hit data.
 */
#include "zel/battle/affects/strikes/affect_single.h"

#include "zel/battle/units/enemies/enemy_node.h"

namespace zel {

void AffectSingle::activeAffect(Life<Attributer> owner, std::shared_ptr<BaseAffectConfig> config) {
    // The fields are filled only if the activation succeeds.
    if (activateAs(m_affectConfig, owner, std::move(config))) {
        affectData = m_affectConfig->affectData;
        targetAttributer = m_affectConfig->targetAttributer;
    }
}

AffectExecuteData AffectSingle::executeAffect() {
    if (!targetAttributer || !targetAttributer->attributerData()) {
        return {};
    }
    if (isOwnedByEnemy()) {
        affectHitEffect(position());
        targetAttributer->takeDamage(attributer, requestDamage(*targetAttributer));
        // Empty, since the damage has already been dealt.
        return {};
    }

    const Life<EnemyNode> enemy = asLivingEnemy(targetAttributer);
    // Checked before the effect, so a refused strike shows none.
    if (!enemy || refuseIfImmune(*enemy)) {
        return {};
    }
    affectHitEffect(position());
    DamageData damage = buildHit(*enemy);
    damage.knockbackAngle = m_affectConfig->knockbackAngle;

    AffectExecuteData tick = beginTick();
    tick.hitEnemyDataList.push_back({enemy, std::move(damage)});
    return tick;
}

} // namespace zel
