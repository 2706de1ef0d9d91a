/*
 * Fires bullets in waves: in a fan about one heading, at a new target for each shot, spread evenly
 * over an angle, or side by side in a row. Each bullet gets its configuration from aimBullet and
 * goes out through shootCommonBullet, and endWave closes the wave with its sound and gap. The
 * loops ask canEmit before each shot, directly or through hasShot, because a shot or a wait may
 * take the owner away.
 */
#include "zel/battle/affects/bullets/bullet_config.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/skills/emitters/emitter.h"
#include "zel/platform/engine/random.h"
#include "zel/services/log/log_util.h"
#include "zel/services/math/vector_util.h"

namespace zel {

using namespace emitter;

namespace {

constexpr float kUpTheScreen = 90.0F;
constexpr int kFullTurn = 360;

void shoot(const BaseSkill& skill, Vector3 origin, float angle) {
    BaseSkill::shootCommonBullet(skill.attributer, aimBullet(skill, origin, angle));
}

IndexIdSet livingIndexIds(const SharedEnemyList& enemies) {
    IndexIdSet indexIds;
    if (enemies != nullptr) {
        for (const Life<EnemyNode>& enemy : *enemies) {
            if (isLiving(enemy)) {
                indexIds.insert(enemy->indexId());
            }
        }
    }
    return indexIds;
}

void shootAtNewTarget(const BaseSkill& skill, Vector3 origin, IndexIdSet& aimedAt) {
    // Both ids are read before the shot, since they are logged after it, when the records may be
    // gone.
    const int skillId = skill.skillId();
    const int affectId = skill.affectId();
    const EnemyAndAngle found = findTarget(skill, origin, aimedAt);
    if (!found.enemy) {
        LogUtil::Log("触发子弹技能 skillId:{0} affectId:{1} 未找到目标", skillId, affectId);
        return;
    }
    aimedAt.insert(found.enemy->getIndexId());
    shoot(skill, origin, found.angle);
    LogUtil::Log("触发子弹技能 skillId:{0} affectId:{1} affectAngle:{2}", skillId, affectId,
                 found.angle);
}

} // namespace

Routine BaseSkill::commonBulletSkill() {
    if (!enemyAndAngle.enemy) {
        co_return;
    }
    // The heading is fixed once for the whole use, while the origin is read again for each shot,
    // so an owner that moves still fires in the same directions.
    const float heading = VectorUtil::getAngle(attributer->getSkillActivePosition(),
                                               enemyAndAngle.enemy->getBodyPosition());
    for (int wave = 0; hasWave(*this, wave); ++wave) {
        for (int shot = 0; hasShot(*this, shot); ++shot) {
            shoot(*this, attributer->getSkillActivePosition(), heading + fanOffset(*this, shot));
        }
        co_await endWave(*this);
    }
}

Routine BaseSkill::triggerBulletSkill(TriggerData trigger) {
    const bool startsAtOwner = trigger.selectorType == cfg::battle::EventSelectorType::Weapon;
    // Starts with the living enemies already hit and is shared by the waves, so that a target
    // aimed at in one wave is left out of later searches.
    IndexIdSet aimedAt = livingIndexIds(trigger.hitEnemyList);
    for (int wave = 0; hasWave(*this, wave); ++wave) {
        const Vector3 origin =
            startsAtOwner ? attributer->getSkillActivePosition() : trigger.executePosition;
        for (int shot = 0; hasShot(*this, shot); ++shot) {
            shootAtNewTarget(*this, origin, aimedAt);
        }
        co_await endWave(*this);
    }
}

Routine BaseSkill::triggerBulletAverageSkill(TriggerData trigger) {
    const int count = affectCount();
    const float step = toFloat(affectAngle() / count);
    // An angle of exactly 0 counts as not given, and one random centre then serves for all the
    // waves.
    const float centre =
        trigger.executeAngle != 0.0F ? trigger.executeAngle : toFloat(Random::range(0, kFullTurn));
    const SharedEnemyList excluded = hitListOf(trigger);
    for (int wave = 0; hasWave(*this, wave); ++wave) {
        // Puts the first shot half a step inside the edge: with an angle of 90 and 3 shots the
        // step is 30, and the shots go at centre −30, centre and centre +30.
        const float first = centre - toFloat(affectAngle()) * 0.5F + step * 0.5F;
        for (int shot = 0; shot < count && canEmit(*this); ++shot) {
            auto config = aimBullet(*this, trigger.executePosition, first + toFloat(shot) * step);
            config->excludeEnemyList = excluded;
            shootCommonBullet(attributer, std::move(config));
        }
        co_await endWave(*this);
    }
}

Routine BaseSkill::triggerBulletTilingSkill(TriggerData /*trigger*/) {
    const float z = rowLine();
    for (int wave = 0; hasWave(*this, wave); ++wave) {
        const int count = affectCount();
        for (int shot = 0; shot < count && canEmit(*this); ++shot) {
            shoot(*this, {placeInRow(shot, count), 0.0F, z}, kUpTheScreen);
        }
        co_await endWave(*this);
    }
}

} // namespace zel
