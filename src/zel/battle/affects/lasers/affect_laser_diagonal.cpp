/*
 * Keeps a beam stretched from a fixed origin to a living enemy. Activation and then a periodic
 * check run the same step, which picks a target, writes it back to the settings and lays the beam.
 * A tick reads that stored target as its main one.
 */
#include "zel/battle/affects/lasers/affect_laser_diagonal.h"

#include "zel/battle/affects/defence_util.h"
#include "zel/battle/core/effects/bullet_data.h"
#include "zel/battle/units/enemies/enemy_node.h"

namespace zel {

void AffectLaserDiagonal::setUp() {
    updateTarget();
}

void AffectLaserDiagonal::updateRunning() {
    if (isDueAfter(kAimPeriod)) {
        updateTarget();
    }
}

void AffectLaserDiagonal::updateTarget() {
    // The skill is the logic module's, and may do anything when it is asked.
    const std::shared_ptr<LaserDiagonalConfig> held = m_affectConfig;
    LaserDiagonalConfig& config = deref(held);
    if (!asLivingEnemy(config.targetEnemy)) {
        config.targetEnemy = sharedTarget(config);
    }

    if (config.targetEnemy) {
        targetIndexId = config.targetEnemy->indexId();
        aimBeam(config.originPosition, config.targetEnemy->getBodyPosition());
    } else {
        // The length becomes zero and the end effect returns to the origin, so nothing stays at
        // the last enemy's place.
        stretchBeam(0.0F);
        place(endEffect(), config.originPosition);
    }
}

AffectExecuteData AffectLaserDiagonal::executeAffect() {
    return hitNearestFirst(settings().targetEnemy);
}

Life<EnemyNode> AffectLaserDiagonal::sharedTarget(const LaserDiagonalConfig& config) {
    IWeapon1JudgementSkill& skill = deref(config.skillController);
    if (!asLivingEnemy(skill.getDiagonalEnemyNode())) {
        const EnemyAndAngle found = DefenceUtil::getEnemyAndAngleOnFullScreen(
            Vector3{}, config.affectData->selectorTypes(), membersOf(config.excludeEnemyList));
        if (!found.enemy) {
            return nullptr;
        }
        // Stored before it is returned, so the next beam that asks finds it, while it lives, and
        // skips the search.
        skill.setDiagonalEnemyNode(found.enemy.as<EnemyNode>());
    }
    return skill.getDiagonalEnemyNode();
}

} // namespace zel
