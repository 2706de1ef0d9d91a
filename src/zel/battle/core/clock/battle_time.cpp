/*
 * Turns engine frame time into battle time on one shared clock and drives what follows it. Each
 * `updateTime` scales the frame's delta, adds it up, announces a new second and then runs the due
 * schedules, so callbacks see the new time. `setTimeScale` hands the speed to the registered
 * tweens, while waits read it anew in each frame. `battleStart` and `battleResume` reset the whole
 * state, so whatever a battle registers has to come after them.
 */
#include "zel/battle/core/clock/battle_time.h"

#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/battle/core/clock/battle_events.h"
#include "zel/battle/core/clock/battle_schedules.h"
#include "zel/battle/core/clock/battle_tweens.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/engine/time.h"
#include "zel/services/events/event_mgr.h"
#include "zel/services/log/log_util.h"

namespace zel {

namespace {

// The numbers for generated names go up to this one and then start again from 0.
constexpr int kLastSchedulerIndex = std::numeric_limits<int>::max() - 1;

struct Clock {
    float time = 0.0F;
    int timeSecond = 0;
    float deltaTime = 0.0F;
    float timeScale = 1.0F;
    OrderedMap<std::string, float> factors;
    BattleTweens tweens;
    int schedulerIndex = 0;
    BattleSchedules schedules;
};

EngineLocal<Clock> battleClock;

// Without factors the product is 1, normal speed. A pause of 0 and a speed-up of 2 give 0; once
// the pause is erased, multiplying afresh gives 2 again, which dividing by the 0 could not.
float productOf(const OrderedMap<std::string, float>& factors) {
    float product = 1.0F;
    for (const auto& [key, factor] : factors) {
        product *= factor;
    }
    return product;
}

} // namespace

float BattleTime::time() {
    return battleClock->time;
}

float BattleTime::deltaTime() {
    return battleClock->deltaTime;
}

int BattleTime::timeSecond() {
    return battleClock->timeSecond;
}

float BattleTime::timeScale() {
    return battleClock->timeScale;
}

bool BattleTime::isPause() {
    return battleClock->timeScale == 0.0F;
}

void BattleTime::battleStart() {
    battleResume(0.0F);
}

void BattleTime::battleResume(float time) {
    Clock& clock = *battleClock;
    clock.time = time;
    // Set to 0 even when resuming at 30, so the first update sees a different second and announces
    // it: 31 after a frame of 0.02.
    clock.timeSecond = 0;
    clock.deltaTime = 0.0F;
    clock.timeScale = 1.0F;
    clock.factors.clear();
    clock.tweens.clear();
    clock.schedulerIndex = 0;
    clock.schedules.clear();
}

void BattleTime::updateTime() {
    Clock& clock = *battleClock;
    clock.deltaTime = Time::deltaTime() * clock.timeScale;
    clock.time += clock.deltaTime;
    // At scale 1 a frame of 0.1 moves 2.95 to 3.05, so the second goes from 3 to 4.
    const int second = ceilToInt(clock.time);
    if (std::exchange(clock.timeSecond, second) != second) {
        EventMgr::Instance().dispatchEvent(BattleEvents::BattleTimeSecondChange{second});
    }
    clock.schedules.runDue();
}

void BattleTime::setTimeScale(std::string_view key, float timeScale) {
    Clock& clock = *battleClock;
    if (timeScale == 1.0F) {
        clock.factors.erase(key);
    } else {
        clock.factors.set(key, timeScale);
    }
    clock.timeScale = productOf(clock.factors);
    clock.tweens.setTimeScale(clock.timeScale);
    EventMgr::Instance().dispatchEvent(BattleEvents::BattleTimeScaleChange{clock.timeScale});
}

Routine BattleTime::waitForSeconds(float seconds, Life<ITimeScaled> attributer) {
    // The wait keeps its own time, since units differ in speed and `battleResume` moves the clock.
    float ownTime = time();
    const float endTime = ownTime + seconds;
    // Started at 0 with scale 2 and frames of 0.25, a wait of 1 gains 0.5 a frame: the second
    // frame only equals the end, and the third ends the wait. In a pause `ownTime` stands still,
    // and the wait with it.
    while (ownTime <= endTime) {
        co_await nextFrame();
        const float ownScale = attributer ? attributer->getTimeScale() : 1.0F;
        ownTime += Time::deltaTime() * timeScale() * ownScale;
    }
}

Routine BattleTime::waitUntil(Delegate<bool()> condition) {
    return zel::waitUntil(std::move(condition));
}

void BattleTime::addTween(const Tween& tween, Action<> action) {
    // For a tween that is dead or listed already, `add` returns false and `action` is dropped. A
    // newly listed one gets the present scale here, as `setTimeScale` reaches it only at the next
    // change.
    if (battleClock->tweens.add(tween)) {
        tween.timeScale(timeScale()).onComplete(std::move(action));
    }
}

void BattleTime::removeTween(const Sequence& sequence) {
    battleClock->tweens.remove(sequence);
}

void BattleTime::killAllTween() {
    battleClock->tweens.killAll();
}

BattleTime::ScheduleName BattleTime::createScheduler(std::string_view schName, float startInterval,
                                                     int targetCount, float timeInterval,
                                                     Action<> callback) {
    int& index = battleClock->schedulerIndex;
    // The number advances even for a given name or a refused callback. After a reset the first
    // call takes 1, so with an empty name it makes battle_sch1.
    index = index < kLastSchedulerIndex ? index + 1 : 0;
    std::string name = schName.empty() ? formatText("battle_sch{0}", index) : std::string(schName);
    if (!callback) {
        // This branch returns before `add`, so a schedule that already has the name keeps running.
        LogUtil::LogError("The schName[{0}] Action is null", name);
        return std::nullopt;
    }
    battleClock->schedules.add(
        {name, startInterval, targetCount, timeInterval, std::move(callback)});
    return name;
}

BattleTime::ScheduleName BattleTime::scheduleOnce(Action<> callback, float delay,
                                                  std::string_view schName) {
    return createScheduler(schName, delay, 1, 1.0F, std::move(callback));
}

BattleTime::ScheduleName BattleTime::scheduleTimes(Action<> callback, float interval,
                                                   int targetCount, std::string_view schName) {
    // An interval of 2 and a count of 3 give runs at the next update and then 2 and 4 seconds
    // later, or a little more, as runs fall on frames.
    return createScheduler(schName, 0.0F, targetCount, interval, std::move(callback));
}

BattleTime::ScheduleName BattleTime::schedule(Action<> callback, float interval,
                                              std::string_view schName) {
    return createScheduler(schName, 0.0F, 0, interval, std::move(callback));
}

BattleTime::ScheduleName BattleTime::delayScheduleTimes(Action<> callback, float delay,
                                                        float interval, int targetCount,
                                                        std::string_view schName) {
    return createScheduler(schName, delay, targetCount, interval, std::move(callback));
}

BattleTime::ScheduleName BattleTime::delaySchedule(Action<> callback, float delay, float interval,
                                                   std::string_view schName) {
    return createScheduler(schName, delay, 0, interval, std::move(callback));
}

bool BattleTime::isScheduling(std::string_view schName) {
    return battleClock->schedules.contains(schName);
}

int BattleTime::scheduleCount() {
    return battleClock->schedules.count();
}

void BattleTime::unschedule(std::string_view schName) {
    battleClock->schedules.remove(schName);
}

void BattleTime::unscheduleAll() {
    EngineLog::info("BattleTime UnscheduleAll");
    battleClock->schedules.clear();
}

} // namespace zel
