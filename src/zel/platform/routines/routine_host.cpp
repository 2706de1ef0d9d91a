/*
 * Starts routines through the current runner and stops them.
 */
#include "zel/platform/routines/routine_host.h"

#include "zel/platform/routines/routine_runner.h"

namespace zel {

void RoutineHandle::stop() const {
    if (m_run) {
        m_run->stop();
    }
}

RoutineHandle RoutineHost::start(Routine routine) {
    return RoutineRunner::current().start(std::move(routine), this);
}

void RoutineHost::stopAll() {
    // Stopping a run unlinks it, which moves `m_newest` on.
    while (m_newest != nullptr) {
        m_newest->stop();
    }
}

} // namespace zel
