/*
 * Hurts an enemy at every entry and flies on: the hit list does not bar a second hit, and only
 * decides which events are raised. Events come before damage and may end the flight, so the noted
 * `indexId` is checked before going on.
 */
#include "zel/battle/affects/bullets/affect_bullet_area.h"

#include "zel/battle/units/enemies/enemy_node.h"

namespace zel {

void AffectBulletArea::activeAffect(Life<Attributer> owner,
                                    std::shared_ptr<BaseAffectConfig> config) {
    if (!activateProjectile(m_affectConfig, owner, std::move(config))) {
        return;
    }
    launch(m_affectConfig);
    if (isOwnedByDefender()) {
        listenForEnter({this, &AffectBulletArea::collisionEnemy});
    }
}

void AffectBulletArea::collisionEnemy(Attributer& unit) {
    const int activation = indexId;
    const Life<EnemyNode> enemy = admitEnemy(unit);
    if (!enemy || !enemy->isLiving()) {
        return;
    }
    reportHit(enemy);
    if (canGoOn(activation)) {
        strike(enemy, 0);
    }
}

void AffectBulletArea::reportHit(const Life<EnemyNode>& enemy) {
    const int activation = indexId;
    const float triggerAngle = heading();
    const auto arrival = [&] { return arrivalRecord(enemy, triggerAngle); };

    // Asked before the enemy is added, so a second entry by the same enemy skips this event.
    if (!contains(*hitEnemyList, enemy)) {
        raiseEvent(EventType::EveryTargetFirst, arrival);
    }
    if (!canGoOn(activation)) {
        return;
    }
    hitEnemyList->push_back(enemy);
    // Here this comes before `AffectHit`; `AffectBullet` raises them the other way round.
    if (hitEnemyList->size() == 1) {
        raiseEvent(EventType::TargetFirstHit, arrival);
    }
    if (canGoOn(activation)) {
        raiseEvent(EventType::AffectHit, [&] { return hitRecord(enemy); });
    }
}

} // namespace zel
