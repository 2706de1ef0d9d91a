/*
 * Keeps runs in two queues and steps them on the frame loop's calls. `start` reuses an idle run or
 * adds one, queues it and begins it at once. Ended runs stay queued until `resumeDue` has
 * completed its pass and moves them to the idle list.
 */
#include "zel/platform/routines/routine_runner.h"

#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/time.h"

#include <algorithm>

namespace zel {
namespace {

EngineLocal<RoutineRunner> runner(ShutdownStage::Routines);

} // namespace

RoutineRunner& RoutineRunner::current() {
    return *runner;
}

RoutineHandle RoutineRunner::start(Routine routine, RoutineHost* host) {
    if (!routine) {
        return {};
    }
    if (m_idle.empty()) {
        // A deque keeps its elements in place when it grows at the end, so the queued pointers
        // stay valid.
        m_idle.push_back(&m_storage.emplace_back());
    }
    RoutineRun* const run = m_idle.back();
    m_idle.pop_back();
    (host != nullptr ? m_routines : m_tasks).push_back(run);
    return run->begin(std::move(routine), host, Time::frameCount());
}

int RoutineRunner::runningCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_storage, [](const RoutineRun& run) { return !run.isExpired(); }));
}

template <class Visit>
void RoutineRunner::forEachRun(Visit visit) {
    // A visit may start routines, and the append may reallocate a queue, hence indices and not
    // iterators. With three runs queued, a fourth waits for the next pass.
    const std::size_t routineCount = m_routines.size();
    const std::size_t taskCount = m_tasks.size();
    for (std::size_t index = 0; index < routineCount; ++index) {
        visit(*m_routines[index]);
    }
    for (std::size_t index = 0; index < taskCount; ++index) {
        visit(*m_tasks[index]);
    }
}

void RoutineRunner::resumeDue() {
    const std::int64_t frame = Time::frameCount();
    const double time = Time::timeAsDouble();
    bool hasIdleRuns = false;
    forEachRun([&](RoutineRun& run) {
        run.resumeIfDue(frame, time);
        hasIdleRuns = hasIdleRuns || run.isIdle();
    });
    // Erasing during the pass would shift the indices it relies on.
    if (hasIdleRuns) {
        recycleIdleRuns(m_routines);
        recycleIdleRuns(m_tasks);
    }
}

void RoutineRunner::resumeAtEndOfFrame() {
    // Cleared first, because a resumed routine may wait for the next end of frame.
    if (std::exchange(m_expectsEndOfFrame, false)) {
        forEachRun(
            [frame = Time::frameCount()](RoutineRun& run) { run.resumeIfAtEndOfFrame(frame); });
    }
}

void RoutineRunner::stopOrphans() {
    forEachRun([](RoutineRun& run) { run.stopIfOrphaned(); });
}

void RoutineRunner::shutdown() {
    // Destructors may start new routines while runs are stopped, so this repeats until none is
    // left.
    while (runningCount() > 0) {
        forEachRun([](RoutineRun& run) { run.stop(); });
    }
}

void RoutineRunner::recycleIdleRuns(Queue& queue) {
    std::erase_if(queue, [this](RoutineRun* run) {
        if (run->isIdle()) {
            m_idle.push_back(run);
        }
        return run->isIdle();
    });
}

} // namespace zel
