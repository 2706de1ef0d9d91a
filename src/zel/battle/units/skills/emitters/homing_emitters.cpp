/*
 * Fires bullets that steer to an enemy, in waves of shots, for a cast and for a trigger. A cast
 * begins with the skill's own target, spreads over enemies that its bullets do not chase yet, and
 * falls back on chased ones when the search finds no more. A trigger searches from its execute
 * position and leaves out the enemies of its hit list. Both paths end in `shootHoming`, which
 * fills the configuration of one bullet and activates it.
 */
#include "zel/battle/affects/bullets/affect_bullet_track.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/skills/emitters/emitter.h"
#include "zel/platform/engine/random.h"
#include "zel/services/log/log_util.h"
#include "zel/services/math/vector_util.h"

namespace zel {

using namespace emitter;

namespace {

void shootHoming(const BaseSkill& skill, Vector3 origin, float angle, const Life<EnemyNode>& target,
                 const SharedEnemyList& excluded = nullptr) {
    const auto config = makeConfig<BulletTrackConfig>(skill, origin);
    config->originAngle = angle;
    config->targetEnemy = target;
    // Without a list the configuration keeps the one it was made with.
    if (excluded != nullptr) {
        config->excludeEnemyList = excluded;
    }
    activate(skill, on<AffectBulletTrack>(Layer::Affect), config);
}

/// An enemy that no bullet of the cast chases yet, or else a random living one of those that are
/// chased. That one leaves the list, as do the dead that were drawn before it.
Life<EnemyNode> nextHomingTarget(BaseSkill& skill, Vector3 origin, EnemyList& chased) {
    // The result is stored in the skill as well, so after a failed search `enemyAndAngle` has no
    // enemy, even if a chased one is returned below.
    skill.enemyAndAngle = findTarget(skill, origin, &chased);
    if (skill.enemyAndAngle.enemy) {
        return skill.enemyAndAngle.enemy.as<EnemyNode>();
    }
    while (!chased.empty()) {
        const auto drawn = chased.begin() + Random::range(0, countOf(chased));
        const Life<EnemyNode> enemy = *drawn;
        // Erased before the check, so the loop ends even if the whole list is dead. The caller
        // puts a living one back when it pushes the target it fired at.
        chased.erase(drawn);
        if (isLiving(enemy)) {
            return enemy;
        }
    }
    return nullptr;
}

} // namespace

Routine BaseSkill::commonBulletTrackSkill() {
    const Life<EnemyNode> firstTarget = enemyAndAngle.enemy.as<EnemyNode>();
    if (!firstTarget) {
        co_return;
    }
    const Vector3 origin = attributer->getSkillActivePosition();
    // Measured once: later waves leave from the same origin with the same heading, wherever the
    // owner is by then.
    const float heading = VectorUtil::getAngle(origin, firstTarget->getBodyPosition());
    EnemyList chased;
    for (int wave = 0; hasWave(*this, wave); ++wave) {
        for (int shot = 0; hasShot(*this, shot); ++shot) {
            const Life<EnemyNode> target =
                wave == 0 && shot == 0 ? firstTarget : nextHomingTarget(*this, origin, chased);
            if (target) {
                // They leave as a fan, and each steers to its own target from there.
                shootHoming(*this, origin, heading + fanOffset(*this, shot), target);
                chased.push_back(target);
            }
        }
        co_await endWave(*this);
    }
}

Routine BaseSkill::triggerBulletTrackSkill(TriggerData trigger) {
    const SharedEnemyList excluded = hitListOf(trigger);
    for (int wave = 0; hasWave(*this, wave); ++wave) {
        for (int shot = 0; hasShot(*this, shot); ++shot) {
            const EnemyAndAngle found = findTarget(*this, trigger.executePosition, excluded.get());
            if (!found.enemy) {
                LogUtil::Log("通用追踪子弹技能 skillId:{0} 未找到目标", skillId());
                // A failed search ends the whole cast, further waves included, and not just this
                // shot.
                co_return;
            }
            shootHoming(*this, trigger.executePosition, found.angle, found.enemy.as<EnemyNode>(),
                        excluded);
        }
        co_await endWave(*this);
    }
}

} // namespace zel
