#pragma once

#include "zel/platform/routines/routine_run.h"

#include <deque>
#include <vector>

namespace zel {

/// Resumes the engine's routines and tasks, each kind in the order in which they were started.
class RoutineRunner {
public:
    [[nodiscard]] static RoutineRunner& current();

    /// Without a host, the routine is a detached task.
    RoutineHandle start(Routine routine, RoutineHost* host);

    /// The routines and tasks that have neither ended nor been stopped.
    [[nodiscard]] int runningCount() const;

    // For the frame loop.
    void resumeDue();
    void resumeAtEndOfFrame();
    void expectEndOfFrame() { m_expectsEndOfFrame = true; }

    /// Must run before a destroyed object is freed, since a frame's locals may still refer to it.
    void stopOrphans();
    void shutdown();

private:
    using Queue = std::vector<RoutineRun*>;

    /// Leaves out the runs that start on the way.
    template <class Visit>
    void forEachRun(Visit visit);

    void recycleIdleRuns(Queue& queue);

    std::deque<RoutineRun> m_storage;
    Queue m_routines;
    Queue m_tasks;
    Queue m_idle;
    bool m_expectsEndOfFrame = false;
};

} // namespace zel
