/*
 * Strikes the chosen enemy once with damage equal to its current health, marked as a death kill.
 */
#include "zel/battle/affects/strikes/affect_death.h"

#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/units/enemies/enemy_node.h"

namespace zel {

AffectExecuteData AffectDeath::executeAffect() {
    // Shown even when the target is gone or immune.
    affectHitEffect(position());
    const Life<EnemyNode> target = settings().targetEnemy;
    if (!target || !target->enemyData() || refuseIfImmune(*target)) {
        return {};
    }

    DamageData damage = buildHitWith(Knockback::None, *target);
    damage.isDeathKill = true;
    damage.damageValue =
        target->attributes()->getAttrIntValue(cfg::battle::AttributeType::HealthPoint);

    // The tick begins only once there is a hit to report.
    AffectExecuteData tick = beginTick(target);
    tick.hitEnemyDataList.push_back({target, std::move(damage)});
    return tick;
}

} // namespace zel
