/*
 * Fires the beams of the laser skills: aimed, bouncing, tracking and linking ones. A beam gets a
 * configuration with one of the timings below and is launched, and a routine that runs to its end
 * waits for its beams to finish. The cast variants start from the target in `enemyAndAngle`, while
 * the triggered ones search for targets or take them from the trigger data.
 */
#include "zel/battle/affects/defence_util.h"
#include "zel/battle/affects/lasers/affect_laser.h"
#include "zel/battle/affects/lasers/affect_laser_connect.h"
#include "zel/battle/affects/lasers/affect_laser_once.h"
#include "zel/battle/affects/lasers/affect_laser_track.h"
#include "zel/battle/core/attributes/bullet_attr_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/skills/emitters/emitter.h"
#include "zel/battle/units/skills/emitters/target_after_target.h"
#include "zel/services/log/log_util.h"
#include "zel/services/math/vector_util.h"

namespace zel {

using namespace emitter;

namespace {

// The two fades add up to `endTime` (0.075 + 0.15 = 0.225) and `startAttackTime` equals `fadeIn`,
// so a change to one of them affects how the others fit.
constexpr Timing kFlash{
    .startAttackTime = 0.075F, .endTime = 0.225F, .fadeIn = 0.075F, .fadeOut = 0.15F};
constexpr Timing kLink{.startAttackTime = 0.075F, .fadeIn = 0.075F, .fadeOut = 0.15F};
constexpr Timing kAimedBeam{.startAttackTime = 0.1F, .endTime = 1.0F};
constexpr Timing kTrackingBeam{.startAttackTime = 0.1F, .fadeIn = 0.1F, .fadeOut = 0.1F};

Life<BaseAffect> fireAimedBeam(const BaseSkill& skill, const Aim& aim) {
    const auto config = makeConfig<AffectLaserOnceConfig>(skill, aim.origin, kAimedBeam);
    config->originAngle = aim.angle;
    config->endTarget = aim.enemy;
    // Given along with the enemy, which may be dead by now; `body` is where it was last seen.
    config->endPosition = aim.body;
    return launch(skill, on<AffectLaserOnce>(Layer::Affect), config);
}

} // namespace

Routine BaseSkill::commonLaserOnceSkill() {
    return runTargetAfterTarget(
        *this, {.shoot = fireAimedBeam, .needsLivingTarget = false, .turnsOwner = true});
}

Routine BaseSkill::commonLaserSkill() {
    if (!enemyAndAngle.enemy) {
        co_return;
    }
    const int rebounds = effectAs<BulletData>(*this)->attributes()->getAttrIntValue(
        cfg::battle::AttrBulletType::EdgeRebound);
    Vector3 start = attributer->getSkillActivePosition();
    float heading = VectorUtil::getAngle(start, enemyAndAngle.enemy->getBodyPosition());

    const SharedAffectList segments = newAffectList();
    // One segment more than there are rebounds: with 2 rebounds three are launched, numbered 0 to
    // 2. Nothing in the loop waits, so they go off together.
    for (int segment = 0; segment <= rebounds && canEmit(*this); ++segment) {
        const Vector3 end = DefenceUtil::getReflexPosition(start, heading);
        const auto config = makeConfig<LaserConfig>(*this, start, kFlash);
        config->originAngle = heading;
        config->endPosition = end;
        config->edgeReflexCount = segment;
        segments->push_back(launch(*this, on<AffectLaser>(Layer::Affect), config));
        start = end;
        // Worked out from the old heading at the point of impact, so it has to come after the
        // launch that still uses that heading.
        heading = DefenceUtil::getReflexAngle(end, heading);
    }
    co_await waitAllAffectDone(segments);
}

Routine BaseSkill::commonLaserTrackSkill() {
    const Life<EnemyNode> target = enemyAndAngle.enemy.as<EnemyNode>();
    if (!target) {
        co_return;
    }
    const Vector3 origin = attributer->getSkillActivePosition();
    const auto config = makeConfig<LaserTrackConfig>(*this, origin, kTrackingBeam);
    config->originAngle = VectorUtil::getAngle(origin, target->getBodyPosition());
    config->targetAttributer = target;
    co_await waitWhileRunning(launch(*this, on<AffectLaserTrack>(Layer::Affect), config));
}

Routine BaseSkill::triggerLaserOnceSkill(TriggerData trigger) {
    const Vector3 origin = trigger.executePosition;
    const SharedAffectList beams = newAffectList();
    for (int shot = 0; hasShot(*this, shot); ++shot) {
        // Found enemies are not added to the hit list here, so the list alone does not keep two
        // shots from the same enemy.
        const EnemyAndAngle found = findTarget(*this, origin, trigger.hitEnemyList.get());
        if (!found.enemy) {
            LogUtil::Log("通用激光技能 skillId:{0} 未找到目标", skillId());
            co_return;
        }
        const auto config = makeConfig<AffectLaserOnceConfig>(*this, origin, kFlash);
        config->originAngle = found.angle;
        config->startPosition = origin;
        config->endTarget = found.enemy.as<EnemyNode>();
        beams->push_back(launch(*this, on<AffectLaserOnce>(Layer::Affect), config));
    }
    co_await waitAllAffectDone(beams);
}

Routine BaseSkill::triggerLaserSkill(TriggerData /*trigger*/) {
    IndexIdSet aimedAt;
    const SharedAffectList beams = newAffectList();
    for (int shot = 0; hasShot(*this, shot); ++shot) {
        // Read anew for each shot, since the owner may have moved during the wait at the end of
        // the loop.
        const Vector3 origin = attributer->getSkillActivePosition();
        const EnemyAndAngle found = findTarget(*this, origin, aimedAt);
        if (!found.enemy) {
            LogUtil::Log("单次激光 skillId:{0} affectAngle:{1} 未找到目标", skillId(), found.angle);
            co_return;
        }
        // Remembered by index id, so that the next search leaves this enemy out.
        aimedAt.insert(found.enemy->getIndexId());
        const auto config = makeConfig<LaserConfig>(*this, origin, kFlash);
        config->originAngle = found.angle;
        // A beam without an end position reads an angle of 0 as "stay as you are".
        beams->push_back(launch(*this, on<AffectLaser>(Layer::Affect), config, found.angle));
        co_await endWave(*this);
    }
    co_await waitAllAffectDone(beams);
}

Routine BaseSkill::triggerLaserTrackSkill(TriggerData trigger) {
    const SharedEnemyList& targets = trigger.mainTargetList;
    // A link needs two ends. The check also keeps `size() - 2` from wrapping round, as the size is
    // unsigned.
    if (targets == nullptr || targets->size() < 2) {
        co_return;
    }
    const auto config = makeConfig<LaserConnectConfig>(*this, Vector3{}, kLink);
    // The link joins the last two targets: for a list of A, B, C it runs from B to C.
    config->startTarget = (*targets)[targets->size() - 2];
    config->endTarget = targets->back();
    co_await waitWhileRunning(launch(*this, on<AffectLaserConnect>(Layer::Affect), config));
}

} // namespace zel
