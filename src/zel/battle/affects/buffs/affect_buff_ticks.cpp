/*
 * Drives a buff over time. `startBuffRoutine` picks special logic, no routine at all, or
 * `runBuffAffect`, which lets `runBuffTicks` do its ticks, waits for `endTime` and completes the
 * buff. Each tick goes through `executeBuff`, which gathers damage, raises the affect event and
 * then heals. A tick may end the buff or kill its target, so the activation is checked again
 * between these steps.
 */
#include "zel/base/numbers.h"
#include "zel/battle/affects/buffs/affect_buff.h"
#include "zel/battle/affects/buffs/enemy_scramble.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/constants/battle_constants.h"
#include "zel/battle/core/damage/heal_data.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/services/log/log_util.h"

/// A buff's routine, and its ticks of damage and healing.

namespace zel {

using BattleConstants::SpecialLogic;
using cfg::battle::AffectTargetType;
using cfg::battle::SkillDurationType;

void AffectBuff::startBuffRoutine() {
    const int specialLogicId = buffData->specialLogic();
    if (specialLogicId != 0) {
        // Special logic takes the place of the normal ticks and does not look at `endTime`.
        startOwnRoutine(m_name, runSpecialLogic(specialLogicId), m_runBuffCor);
    } else if (isInfinite() && interval == 0.0F) {
        isRunning = true; // It only carries its gains, until it is removed.
    } else {
        startOwnRoutine(m_name, runBuffAffect(), m_runBuffCor);
    }
}

Routine AffectBuff::runBuffAffect() {
    const int activation = indexId;
    // The check keeps a routine whose buff has ended from completing the next buff in the same
    // object. It also runs when a tick throws, so that the buff does not stay on its target.
    const auto complete = [&] {
        if (isStill(activation)) {
            completeBuff();
        }
    };

    isRunning = true;
    try {
        co_await runBuffTicks(activation);
        while (endTime > BattleTime::time()) {
            co_await nextFrame();
        }
    } catch (...) {
        complete();
        throw;
    }
    complete();
}

Routine AffectBuff::runBuffTicks(int activation) {
    const bool isTimed = m_durationType == SkillDurationType::Time;
    if (m_durationType == SkillDurationType::Instant) {
        executeBuff();
    } else if (isInfinite()) {
        while (interval > 0.0F) {
            co_await BattleTime::waitForSeconds(interval);
            executeBuff();
        }
    } else if (isTimed && interval > 0.0F && attackCount > 0) {
        while (currentAttackCount < attackCount) {
            co_await BattleTime::waitForSeconds(interval);
            executeBuff();
            // If the tick ended this buff, the count may already belong to another one, which
            // would lose an attack.
            currentAttackCount += isStill(activation) ? 1 : 0;
        }
    } else if (isTimed && interval > 0.0F && duration > 0.0F) {
        while (BattleTime::time() <= endTime) {
            co_await BattleTime::waitForSeconds(interval);
            executeBuff();
        }
    } else if (isTimed && interval == 0.0F && duration > 0.0F) {
        // A shield or a plain timed buff. With a `defenceCount` of 0 the loop is skipped, and the
        // wait in `runBuffAffect` alone keeps the buff up.
        while (isAbleDefence() && BattleTime::time() <= endTime) {
            co_await nextFrame();
        }
    } else {
        LogUtil::LogError("未处理的Buff配置：{0}", m_buffId);
    }
}

Routine AffectBuff::runSpecialLogic(int specialLogicId) {
    const auto logic = static_cast<SpecialLogic>(specialLogicId);
    if (logic != SpecialLogic::Sp001 && logic != SpecialLogic::Sp003) {
        co_return;
    }
    while (true) {
        co_await BattleTime::waitForSeconds(interval);
        // The record may have become invalid during the wait.
        if (!hasRecord()) {
            co_return;
        }
        if (logic == SpecialLogic::Sp001) {
            scatterEnemies();
        } else {
            shuffleEnemies();
        }
    }
}

void AffectBuff::executeBuff() {
    const Ref<AffectBuff> self = this;
    // Ticks can nest when an event sets off another. The inner one restores true, so pooling waits
    // for the outermost.
    const bool isWithinAnotherTick = std::exchange(m_isTicking, true);
    const auto leaveTick = [&] {
        m_isTicking = isWithinAnotherTick;
        if (self && m_isPoolingDue) {
            enterPool();
        }
    };

    try {
        damageAndHeal();
    } catch (...) {
        // Without this the flag would stay set after a failure, and `enterPool` would go on
        // postponing.
        leaveTick();
        throw;
    }
    leaveTick();
}

void AffectBuff::damageAndHeal() {
    const int activation = indexId;
    const auto canTick = [&] {
        return canGoOn(activation) && hasRecord() && targetAttributer &&
               targetAttributer->attributerData();
    };
    if (!canTick()) {
        return;
    }

    AffectExecuteData tick = beginTick();
    tick.originAngle = heading();
    if (damage > 0.0F) {
        addDamage(tick);
    }
    if (canGoOn(activation)) {
        triggerAffectEvent(std::move(tick));
    }
    // The damage and the event may have removed the target or ended the buff, so everything is
    // checked again before healing.
    if (heal > 0.0F && canTick()) {
        giveHealing();
    }
}

// Any other target type gives null, and then neither damage nor healing is dealt.
Life<Attributer> AffectBuff::recipient() const {
    if (buffData->target() == AffectTargetType::Target) {
        return targetAttributer;
    }
    return buffData->target() == AffectTargetType::Self ? attributer : nullptr;
}

void AffectBuff::addDamage(AffectExecuteData& tick) {
    DamageData hit = requestDamage(*targetAttributer, {.indexId = indexId, .hitCount = 1});
    hit.damageSource = damageSource();
    const Life<Attributer> victim = recipient();
    if (hit.damageValue < 1 || !victim) {
        return;
    }

    if (const Life<EnemyNode> enemy = victim.as<EnemyNode>()) {
        // Hits on enemies are not dealt here but travel with the tick to `triggerAffectEvent`. Any
        // other victim is logged and takes its damage directly.
        tick.hitEnemyDataList.push_back({enemy, std::move(hit)});
        return;
    }
    LogUtil::LogError(buffData->target() == AffectTargetType::Target
                          ? "Buff目标为Target，但targetAttributer不是EnemyNode：{0}"
                          : "Buff目标为Self，但attributer不是EnemyNode：{0}",
                      victim->name());
    victim->takeDamage(attributer, hit);
}

void AffectBuff::giveHealing() {
    HealData request = buffData->getHeal(*targetAttributer->attributerData(), {.indexId = indexId});
    request.attributer = attributer;
    request.affecter = this;
    if (const Life<Attributer> patient = recipient(); patient && request.healValue > 0) {
        patient->takeHeal(attributer, request);
    }
}

} // namespace zel
