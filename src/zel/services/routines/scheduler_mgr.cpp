/*
 * Calls functions after a delay, a number of times or without end, each schedule driven by its own
 * routine. The public forms differ only in the numbers they pass on. `admit` checks and names a
 * request, `run` waits and calls, and `m_schedulers` holds the schedules that can be stopped by
 * name. Those made by `createUnStopScheduler` never enter that table, so `stop` and `stopAll`
 * cannot find them.
 */
#include "zel/services/routines/scheduler_mgr.h"

#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/routines/routine.h"
#include "zel/services/scene/persistent_manager.h"

namespace zel {
namespace {

// `run` takes a target count below 1 as no limit.
constexpr int kForEver = 0;
// A single call is also followed by a wait, so its name stays scheduled for this long after the
// call.
constexpr float kSecondsAfterSingleCall = 1.0F;
// One below the largest 32-bit int; the index goes back to 0 after it, so the increment cannot
// overflow.
constexpr int kLastIndex = 2147483646;

EngineLocal<Ref<SchedulerMgr>> instance;

void cancel(SchedulerData& schedule) {
    // The handle is emptied before the routine is stopped, so code that runs during the stop and
    // comes back here finds nothing left to stop.
    std::exchange(schedule.handle, {}).stop();
    schedule.callback = nullptr;
}

} // namespace

SchedulerMgr& SchedulerMgr::Instance() {
    return persistentManager(*instance, "SchedulerMgr");
}

void SchedulerMgr::Dispose() {
    if (const Ref<SchedulerMgr> manager = std::exchange(*instance, nullptr)) {
        // The object lasts until the end of the frame, in which a schedule could still fall due.
        manager->stopAllRoutines();
        manager->sceneObject().destroy();
    }
}

void SchedulerMgr::start() {
    EngineLog::info("SchedulerMgr Start");
}

SchedulerMgr::Name SchedulerMgr::scheduleOnce(Action<> callback, float delay,
                                              std::string_view schName) {
    return createScheduler(schName, delay, 1, kSecondsAfterSingleCall, std::move(callback));
}

SchedulerMgr::Name SchedulerMgr::scheduleTimes(Action<> callback, float interval, int targetCount,
                                               std::string_view schName) {
    // No start delay: the first call is made while the schedule is being created, before this
    // returns.
    return createScheduler(schName, 0.0F, targetCount, interval, std::move(callback));
}

SchedulerMgr::Name SchedulerMgr::schedule(Action<> callback, float interval,
                                          std::string_view schName) {
    return createScheduler(schName, 0.0F, kForEver, interval, std::move(callback));
}

SchedulerMgr::Name SchedulerMgr::delayScheduleTimes(Action<> callback, float delay, float interval,
                                                    int targetCount, std::string_view schName) {
    return createScheduler(schName, delay, targetCount, interval, std::move(callback));
}

SchedulerMgr::Name SchedulerMgr::delaySchedule(Action<> callback, float delay, float interval,
                                               std::string_view schName) {
    return createScheduler(schName, delay, kForEver, interval, std::move(callback));
}

SchedulerMgr::Name SchedulerMgr::scheduleUnStopOnce(Action<> callback, float delay,
                                                    std::string_view schName) {
    return createUnStopScheduler(schName, delay, 1, kSecondsAfterSingleCall, std::move(callback));
}

SchedulerMgr::Name SchedulerMgr::createScheduler(std::string_view schName, float startInterval,
                                                 int targetCount, float timeInterval,
                                                 Action<> callback) {
    const auto schedule = admit(
        {std::string(schName), startInterval, targetCount, timeInterval, std::move(callback), {}});
    if (!schedule) {
        return std::nullopt;
    }
    // Comes after `admit`, so a request without a callback leaves a running schedule of the same
    // name alone.
    stop(schedule->schName);
    schedule->handle = startRoutine(run(schedule));
    // The first call may have made a namesake, which nothing could reach once it is replaced.
    stop(schedule->schName);
    // A first call that failed has ended the schedule already.
    if (schedule->handle) {
        m_schedulers.set(schedule->schName, schedule);
    }
    return schedule->schName;
}

SchedulerMgr::Name SchedulerMgr::createUnStopScheduler(std::string_view schName,
                                                       float startInterval, int targetCount,
                                                       float timeInterval, Action<> callback) {
    const auto schedule = admit(
        {std::string(schName), startInterval, targetCount, timeInterval, std::move(callback), {}});
    if (!schedule) {
        return std::nullopt;
    }
    schedule->handle = startRoutine(run(schedule));
    return schedule->schName;
}

std::shared_ptr<SchedulerData> SchedulerMgr::admit(SchedulerData request) {
    // Advances for named and refused requests too, so the made names, such as "sch12", need not be
    // consecutive.
    m_schedulerIndex = m_schedulerIndex >= kLastIndex ? 0 : m_schedulerIndex + 1;
    if (request.schName.empty()) {
        appendFormatted(request.schName, "sch{0}", m_schedulerIndex);
    }
    if (!request.callback) {
        EngineLog::error(formatText("The schName[{0}] Action is null", request.schName));
        return nullptr;
    }
    return std::make_shared<SchedulerData>(std::move(request));
}

// The pointer is taken by value, so the routine's frame keeps the schedule alive through its
// waits, even after the table has dropped it.
Routine SchedulerMgr::run(std::shared_ptr<SchedulerData> schedule) {
    if (schedule->startInterval > 0.0F) {
        co_await waitForSeconds(schedule->startInterval);
    }
    if (!schedule->callback) {
        EngineLog::error("Action is null");
        co_return;
    }
    // The wait follows every call, the last one included: three calls at an interval of 2 seconds
    // without a delay come at about 0, 2 and 4, and the schedule ends at about 6. The count is 64
    // bits wide because an endless schedule keeps adding to it.
    for (std::int64_t calls = 0; schedule->targetCount < 1 || calls < schedule->targetCount;
         ++calls) {
        call(schedule);
        co_await waitForSeconds(schedule->timeInterval);
    }
    stop(schedule->schName);
}

void SchedulerMgr::call(const std::shared_ptr<SchedulerData>& schedule) {
    try {
        schedule->callback();
    } catch (...) {
        // The name may belong to another schedule by now, or this one may not be in the table at
        // all, so only its own entry is removed. The exception itself ends the routine, and no
        // cancel is needed.
        if (m_schedulers.valueOr(schedule->schName) == schedule) {
            m_schedulers.erase(schedule->schName);
        }
        throw;
    }
}

bool SchedulerMgr::isScheduling(std::string_view schName) const {
    return m_schedulers.contains(schName);
}

int SchedulerMgr::getSchedulerCount() const {
    return countOf(m_schedulers);
}

void SchedulerMgr::stop(std::string_view schName) {
    // The local copy keeps the schedule alive after the erase, and with it the name, which the
    // caller may have passed as a view of the schedule's own string. Erasing first means that code
    // run by the cancel already finds the name free.
    if (const std::shared_ptr<SchedulerData> schedule = m_schedulers.valueOr(schName)) {
        m_schedulers.erase(schName);
        cancel(*schedule);
    }
}

void SchedulerMgr::stopAll() {
    EngineLog::info("SchedulerMgr StopAll");
    // The table is swapped for an empty one before the loop, so schedules that are added or
    // stopped during a cancel do not disturb the iteration, and new ones survive it.
    for (const auto& [name, schedule] : std::exchange(m_schedulers, {})) {
        cancel(deref(schedule));
    }
}

} // namespace zel
