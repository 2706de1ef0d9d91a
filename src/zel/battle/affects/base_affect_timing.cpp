/*
 * Runs an affect over time as a coroutine: a start delay, the ticks, the finish, an optional tail
 * up to endTime and then automatic recovery. timingOf picks the tick pattern from the config, and
 * each tick passes the result of executeAffect to triggerAffectEvent. The affect may end or be
 * activated anew during a wait, so the routines hold the activation number and their own config
 * and check the number after resuming.
 */
#include "zel/battle/affects/base_affect.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/services/routines/coroutine_mgr.h"

/// An affect's timing routine.

namespace zel {
namespace {

constexpr float kTenthSecond = 0.1F;

enum class Timing : std::uint8_t { Continuous, Counted, ForDuration, Standing, Once, Never };

// The order of the tests decides: an interval of 0.5 with 3 attacks and a duration of 10 is
// Counted, and the duration is ignored. A combination that fits no test, such as interval 0,
// duration 2 and 1 attack, is Never and does not tick.
Timing timingOf(const BaseAffectConfig& config) {
    if (config.frameExecute || config.seconds01Execute) {
        return Timing::Continuous;
    }
    if (config.interval > 0.0F && config.attackCount >= 1) {
        return Timing::Counted;
    }
    if (config.interval > 0.0F && config.duration > 0.0F) {
        return Timing::ForDuration;
    }
    if (config.interval == 0.0F && config.duration > 0.0F && config.attackCount == 0) {
        return Timing::Standing;
    }
    if (config.interval == 0.0F && config.duration == 0.0F && config.attackCount <= 1) {
        return Timing::Once;
    }
    return Timing::Never;
}

} // namespace

void BaseAffect::runAffect() {
    if (!isActive) {
        return;
    }
    // Stopping the earlier routine first keeps two of them from ticking the same affect.
    stopTimingRoutine();
    startOwnRoutine(name(), runAffectCoroutine(), m_runAffectCor);
}

void BaseAffect::stopTimingRoutine() {
    stopOwnRoutine(m_runAffectCor);
}

void BaseAffect::startOwnRoutine(std::string_view routineName, Routine routine, std::string& tag) {
    const int activation = indexId;
    CoroutineMgr& routines = CoroutineMgr::Instance();
    const std::string& started = routines.startCoroutine(this, routineName, std::move(routine));
    // The first step may have ended the affect, before there was a tag to stop.
    if (isStill(activation)) {
        tag = started;
    } else {
        routines.stopCoroutine(started);
    }
}

void BaseAffect::stopOwnRoutine(std::string& tag) {
    if (!tag.empty()) {
        CoroutineMgr::Instance().stopCoroutine(tag);
        tag.clear();
    }
}

Routine BaseAffect::runAffectCoroutine() {
    const int activation = indexId;
    const std::shared_ptr<BaseAffectConfig> config = affectConfig;
    const auto recoverIfAutomatic = [&] {
        if (config->autoRecovery && isStill(activation)) {
            recoveryAffect();
        }
    };

    isRunning = true;
    if (config->startAttackTime > 0.0F) {
        co_await BattleTime::waitForSeconds(config->startAttackTime);
    }

    try {
        const float startTime = BattleTime::time();
        co_await runTicks(config, startTime);
        if (isStill(activation)) {
            finishAffect(false);
        }
        // endTime counts from the end of the start delay. With an endTime of 3 and ticks that took
        // 1.2 seconds, 1.8 remain; if they took 4, there is no wait.
        const float elapsed = BattleTime::time() - startTime;
        if (isStill(activation) && config->endTime > 0.0F && config->endTime > elapsed) {
            co_await BattleTime::waitForSeconds(config->endTime - elapsed);
        }
    } catch (...) {
        // Recovery also happens when a tick throws, before the exception goes on to the routine's
        // caller.
        recoverIfAutomatic();
        throw;
    }
    recoverIfAutomatic();
}

// The config is taken by value so that the coroutine frame shares ownership of it across the
// waits.
Routine BaseAffect::runTicks(std::shared_ptr<BaseAffectConfig> config, float startTime) {
    const int activation = indexId;
    const auto canTick = [&] { return isStill(activation) && isRunning && hasUsableOwner(); };

    switch (timingOf(*config)) {
    case Timing::Continuous:
        // frameExecute wins when both flags are set. continueExecuting is read on each pass, so
        // clearing it ends the loop.
        for (const float gap = config->frameExecute ? 0.0F : kTenthSecond;
             config->continueExecuting && canTick();) {
            tick(Settlement::OnlyWithHits);
            co_await BattleTime::waitForSeconds(gap);
        }
        break;
    case Timing::Counted:
        for (int ticks = 0; ticks < config->attackCount && canTick(); ++ticks) {
            tick(Settlement::AsTheKindSays);
            // The wait also follows the last tick: 3 attacks at 0.5 tick at about 0, 0.5 and 1,
            // and the finish comes at about 1.5.
            co_await BattleTime::waitForSeconds(config->interval);
        }
        break;
    case Timing::ForDuration:
        // A duration of 1 with an interval of 0.5 ticks at about 0 and 0.5; at 1 the test fails.
        while (config->duration > BattleTime::time() - startTime && canTick()) {
            tick(Settlement::AsTheKindSays);
            co_await BattleTime::waitForSeconds(config->interval);
        }
        break;
    case Timing::Standing:
        co_await BattleTime::waitForSeconds(config->duration);
        break;
    case Timing::Once:
        if (canTick()) {
            tick(Settlement::AsTheKindSays);
        }
        break;
    case Timing::Never:
        break;
    }
}

void BaseAffect::tick(Settlement settlement) {
    const int activation = indexId;
    AffectExecuteData result = executeAffect();
    if (settlement == Settlement::OnlyWithHits) {
        // Continuous timing would otherwise report a settlement for every empty pass.
        result.isSettlement = !result.hitEnemyDataList.empty();
    }
    // If executeAffect ended this activation, its hits must not be applied under the next one.
    if (indexId == activation) {
        triggerAffectEvent(std::move(result));
    }
}

AffectExecuteData BaseAffect::executeAffect() {
    return {};
}

} // namespace zel
