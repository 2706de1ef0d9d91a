/*
 * Launches effects that are meant for one enemy: strikes, a death effect and a lift that carries
 * the enemy upwards. A cast hands its strikes to `runTargetAfterTarget`, which looks for another
 * enemy after each shot. The triggered routines stay with the enemy of the trigger and end early
 * if it is missing or, except for the lift, no longer alive.
 */
#include "zel/battle/affects/strikes/affect_death.h"
#include "zel/battle/affects/strikes/affect_single.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/skills/emitters/emitter.h"
#include "zel/battle/units/skills/emitters/target_after_target.h"
#include "zel/services/log/log_util.h"

namespace zel {

using namespace emitter;

namespace {

constexpr float kTeleportDistance = 1750.0F;
constexpr float kTeleportSeconds = 0.5F;

Life<BaseAffect> strike(const BaseSkill& skill, const Life<EnemyNode>& enemy, Vector3 origin,
                        float knockbackAngle) {
    const auto config = makeConfig<SingleConfig>(skill, origin, kPlain);
    config->targetAttributer = enemy;
    config->knockbackAngle = knockbackAngle;
    return launch(skill, on<AffectSingle>(Layer::Affect), config);
}

Life<BaseAffect> strikeBody(const BaseSkill& skill, const Aim& aim) {
    // The effect is placed at the enemy's body, not at the owner, and the knockback angle is fixed
    // at 0.
    return strike(skill, aim.enemy, aim.body, 0.0F);
}

} // namespace

Routine BaseSkill::commonSingleSkill() {
    // A dead target ends the skill at once. The shared loop would only break off each wave and
    // still sit through the wave gaps.
    if (livingEnemy(enemyAndAngle)) {
        co_await runTargetAfterTarget(*this, {.shoot = strikeBody});
    }
}

Routine BaseSkill::triggerSingleSkill(TriggerData trigger) {
    const SharedAffectList strikes = newAffectList();
    for (int wave = 0; hasWave(*this, wave); ++wave) {
        // Asked again for each wave, since the enemy may die in the gap between two.
        if (!isLiving(trigger.triggerEnemy)) {
            co_return;
        }
        strikes->push_back(
            strike(*this, trigger.triggerEnemy, trigger.executePosition, trigger.executeAngle));
        co_await waitWaveGap(*this);
    }
    co_await waitAllAffectDone(strikes);
}

Routine BaseSkill::triggerDeathSkill(TriggerData trigger) {
    if (!isLiving(trigger.triggerEnemy)) {
        co_return;
    }
    const auto config = makeConfig<DeathConfig>(*this, trigger.executePosition, kPlain);
    config->targetEnemy = trigger.triggerEnemy;
    co_await waitWhileRunning(launch(*this, on<AffectDeath>(Layer::Affect), config));
}

Routine BaseSkill::triggerTeleportSkill(TriggerData trigger) {
    if (!trigger.triggerEnemy) {
        LogUtil::LogError("未找到目标敌人");
        co_return;
    }
    Transform& body = trigger.triggerEnemy->transform();
    // Relative to the present height: from a local y of 200 the lift ends at 1950.
    const Tween lift = Tween::localMove(body, Axis::Y, body.localPosition().y + kTeleportDistance,
                                        kTeleportSeconds)
                           .ease(Ease::OutQuad);
    BattleTime::addTween(lift);
    trigger.triggerEnemy->keepMove(lift);
    // Engine time: in a pause this ends while the lift is still to come.
    co_await waitForSeconds(kTeleportSeconds);
}

} // namespace zel
