/*
 * Runs the shared loop of skills that give each shot to another enemy. The aim for the next shot
 * is picked right after a shot, from enemies whose index ids are not in `shotIds`, and is carried
 * over into the next wave. Turning the owner and the wave gaps may come in between, so the target
 * is looked at again just before `shoot` is called.
 */
#include "zel/battle/units/skills/emitters/target_after_target.h"

#include "zel/battle/affects/defence_util.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/skills/emitters/emitter.h"
#include "zel/services/math/vector_util.h"

namespace zel::emitter {
namespace {

Aim aimAt(const Life<EnemyNode>& enemy, Vector3 origin, float angle) {
    return {enemy, enemy->indexId(), origin, angle, enemy->getBodyPosition()};
}

/// False, with the aim as it was, when every enemy has been shot.
bool aimAtNearest(BaseSkill& skill, const IndexIdSet& shotIds, Aim& aim) {
    const Vector3 origin = skill.attributer->getSkillActivePosition();
    // Overwrites the skill's target even when nothing is found, unlike `aim`.
    skill.enemyAndAngle = DefenceUtil::getNeerestEnemyPosition(origin, shotIds);
    const Life<EnemyNode> enemy = skill.enemyAndAngle.enemy.as<EnemyNode>();
    if (enemy) {
        aim = aimAt(enemy, origin, skill.enemyAndAngle.angle);
    }
    return static_cast<bool>(enemy);
}

} // namespace

// NOLINTNEXTLINE(*-coroutine-parameters): as the first parameter, the skill is kept alive.
Routine runTargetAfterTarget(BaseSkill& skill, TargetAfterTarget rules) {
    const Life<EnemyNode> first = skill.enemyAndAngle.enemy.as<EnemyNode>();
    if (!first) {
        co_return;
    }
    const Vector3 origin = skill.attributer->getSkillActivePosition();
    Aim aim = aimAt(first, origin, VectorUtil::getAngle(origin, first->getBodyPosition()));
    const SharedAffectList affects = newAffectList();
    IndexIdSet shotIds;

    for (int wave = 0; hasWave(skill, wave); ++wave) {
        for (int shot = 0; hasShot(skill, shot); ++shot) {
            if (rules.turnsOwner && turnsToShoot(skill.attributer)) {
                co_await skill.turnToAttackTarget(aim.enemy);
            }
            // Comes after the turn, in which the target may have died or emitting may have ended.
            if (!canEmit(skill) || (rules.needsLivingTarget && !isLiving(aim.enemy))) {
                break;
            }
            if (aim.enemy) {
                // Refreshed at the last moment. For an enemy that is gone the last known position
                // stays.
                aim.body = aim.enemy->getBodyPosition();
            }
            affects->push_back(rules.shoot(skill, aim));
            shotIds.insert(aim.indexId);

            // After the very last shot no new target is looked for, so the skill keeps the one it
            // shot.
            const bool hasMoreShots = hasShot(skill, shot + 1) || hasWave(skill, wave + 1);
            if (!hasMoreShots || !aimAtNearest(skill, shotIds, aim)) {
                break;
            }
        }
        co_await waitWaveGap(skill);
    }
    co_await skill.waitAllAffectDone(affects);
}

} // namespace zel::emitter
