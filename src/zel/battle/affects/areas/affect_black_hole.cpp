/*
 * Runs a round area that gathers the enemies in its collider, damages them and pulls them towards
 * the centre of the tick. Between ticks `updateRunning` moves it after a target or ends it outside
 * the battle area. Catching enemies raises events that can end or reuse this very object, so the
 * methods remember `indexId` and test it again before they go on.
 */
#include "zel/battle/affects/areas/affect_black_hole.h"

#include "zel/base/numbers.h"
#include "zel/battle/affects/defence_util.h"
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_logic.h"
#include "zel/battle/core/effects/affect_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/scene/transform.h"

namespace zel {

void AffectBlackHole::setUp() {
    targetAttributer = settings().targetAttributer;
    attrRange = skillRange();
    scaleEffectToRadius(settings().radius);
    firstHitEnemyIndexIdSet.clear();
}

void AffectBlackHole::updateRunning() {
    if (settings().moveSpeed == 0) {
        return;
    }
    // A hole that tracks enemies skips the area test, so leaving the battle area does not end it
    // here.
    if (settings().isTrackEnemy) {
        chase();
    } else if (DefenceUtil::isOutOfBattleArea(position())) {
        recoveryAffect();
    }
}

// An update either moves or searches, so after losing its target the hole stands still for one
// update. With a speed of 300 and a frame of 0.02 s the step is 6, and `moveTowards` stops at the
// target.
void AffectBlackHole::chase() {
    if (targetAttributer && targetAttributer->isActive()) {
        const float step = toFloat(settings().moveSpeed) * Time::deltaTime();
        transform().position(
            math::moveTowards(position(), targetAttributer->getBodyPosition(), step));
    } else {
        targetAttributer =
            DefenceUtil::getEnemyAndAngle(attrRange, position(), affectData->selectorTypes())
                .enemy.as<Attributer>();
    }
}

AffectExecuteData AffectBlackHole::executeAffect() {
    const int activation = indexId;
    AffectExecuteData tick = beginTick();
    std::vector<HitEnemyData>& hits = tick.hitEnemyDataList;
    catchEnemies(hits);
    if (!canGoOn(activation)) {
        return {};
    }

    // The count is taken before the enemies that are gone are dropped: if three were caught and
    // one died during the first-hit events, the other two are still hit with a count of 3. The
    // erase must come before the loop, which dereferences each handle.
    const DamageExtraData extra{.onceHitCount = countOf(hits)};
    std::erase_if(hits, [](const HitEnemyData& hit) { return !hit.enemyNode; });
    for (auto& [enemy, damage] : hits) {
        affectHitEffect(enemy->getBodyPosition());
        damage = requestDamage(*enemy, extra);
        enemy->takeGravity(tick.originPosition, toFloat(settings().gravity), settings().interval);
    }
    return tick;
}

void AffectBlackHole::catchEnemies(std::vector<HitEnemyData>& hits) {
    const int activation = indexId;
    // A first hit may cast another hole, even on this object, so the list is this tick's own.
    std::vector<Life<Attributer>> units = std::exchange(m_spareUnits, {});
    affectCollider()->GetCurrentCollisions(units);
    for (const Life<Attributer>& unit : units) {
        const Life<EnemyNode> enemy = asLivingEnemy(unit);
        if (!canGoOn(activation) || !enemy || refuseIfImmune(*enemy)) {
            continue;
        }
        hits.push_back({enemy});
        // The id goes in before the report, so a tick started by the report's own events does not
        // report this enemy again. An immune enemy never gets this far, and its first hit is still
        // to come.
        if (firstHitEnemyIndexIdSet.insert(enemy->indexId())) {
            reportFirstHit(enemy);
        }
    }
    m_spareUnits = std::move(units);
}

/// The unit of this report is the enemy, where every other names the owner.
void AffectBlackHole::reportFirstHit(const Life<EnemyNode>& enemy) {
    if (const SharedEventList events = unlockedEvents(EventType::EveryTargetFirst)) {
        BattleAOT::DefenceSkillLogic().checkAffectTrigger(*enemy, EventType::EveryTargetFirst,
                                                          *events, arrivalRecord(enemy, 0.0F));
    }
}

} // namespace zel
