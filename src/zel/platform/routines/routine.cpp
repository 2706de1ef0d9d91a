/*
 * Passes a wait on to its run, and polls a condition by suspending for a frame after each false
 * answer.
 */
#include "zel/platform/routines/routine.h"

#include "zel/platform/routines/routine_run.h"

namespace zel {

void Wait::prolong(RoutineRun& run) const {
    if (m_until == Until::EndOfFrame) {
        run.waitForEndOfFrame();
    } else {
        run.waitForSeconds(m_seconds);
    }
}

Routine waitUntil(Delegate<bool()> condition) {
    while (!condition()) {
        co_await nextFrame();
    }
}

} // namespace zel
