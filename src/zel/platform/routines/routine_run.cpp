/*
 * Drives one chain of tasks from its first step to its end. `step` resumes the innermost frame,
 * `transferTo` moves that position as tasks are entered and left, and `finish` destroys the
 * frames. A host links its runs into a list, newest first.
 */
#include "zel/platform/routines/routine_run.h"

#include "zel/base/numbers.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/routines/routine_runner.h"

namespace zel {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

} // namespace

RoutineHandle RoutineRun::begin(Routine routine, RoutineHost* host, std::int64_t frame) {
    renewHandles();
    const RoutineHandle handle{Ref(this)};
    m_root = std::move(routine);
    m_innermost = m_root.m_promise;
    m_innermost->m_run = this;
    m_hasOwnedFrames = m_innermost->m_owner.cell() != nullptr;
    m_isStopped = false;
    // Joins before the first step, so that a `stopAll` during that step reaches this run too.
    if (host != nullptr) {
        joinHost(*host);
    }
    step(frame);
    return handle;
}

void RoutineRun::resumeIfAtEndOfFrame(std::int64_t frame) {
    // Cleared before the step, which may ask for another such wait.
    if (std::exchange(m_waitsForEndOfFrame, false)) {
        step(frame);
    }
}

std::coroutine_handle<> RoutineRun::transferTo(detail::PromiseBase& frame) noexcept {
    // This happens inside `step`, so `stop` only marks the run; the empty coroutine then returns
    // control to `step`, which finishes it.
    if (frame.m_owner.isStale()) {
        stop();
    }
    if (m_isStopped) {
        return std::noop_coroutine();
    }
    m_hasOwnedFrames = m_hasOwnedFrames || frame.m_owner.cell() != nullptr;
    m_innermost = &frame;
    return frame.m_frame;
}

void RoutineRun::waitForSeconds(float seconds) {
    // At time 12.0, a wait of 1.5 ends at 13.5. Zero or less gives 0.0, which is due in the next
    // frame.
    m_wakeTime = seconds > 0.0F ? Time::timeAsDouble() + toDouble(seconds) : 0.0;
}

void RoutineRun::waitForEndOfFrame() {
    m_wakeTime = kNever;
    m_waitsForEndOfFrame = true;
    RoutineRunner::current().expectEndOfFrame();
}

bool RoutineRun::isOrphaned() const {
    for (const auto* frame = m_innermost; frame != nullptr; frame = frame->m_caller) {
        if (frame->m_owner.isStale()) {
            return true;
        }
    }
    return false;
}

void RoutineRun::stop() {
    if (m_isStopped) {
        return;
    }
    m_isStopped = true;
    leaveHost();
    expireHandles();
    // A frame cannot be destroyed while it executes, so a run that is being stepped is finished by
    // `step` afterwards.
    if (!m_isStepping) {
        finish();
    }
}

void RoutineRun::finish() {
    // The frames' destructors may start and stop routines, so they find this run busy and over.
    m_isStepping = true;
    stop();
    m_wakeTime = kNever;
    m_waitsForEndOfFrame = false;
    m_hasOwnedFrames = false;
    // After a normal end the innermost frame is the root again. Its error must be read before the
    // next line destroys it.
    runGuarded([this] { std::exchange(m_innermost, nullptr)->rethrowError(); });
    m_root = {};
    m_isStepping = false;
}

void RoutineRun::joinHost(RoutineHost& host) {
    m_host = &host;
    m_newer = nullptr;
    m_older = std::exchange(host.m_newest, this);
    if (m_older != nullptr) {
        m_older->m_newer = this;
    }
}

// Without a newer neighbour this run is the list's head, so the host's pointer moves instead.
void RoutineRun::leaveHost() {
    if (m_host == nullptr) {
        return;
    }
    (m_newer != nullptr ? m_newer->m_older : m_host->m_newest) = m_older;
    if (m_older != nullptr) {
        m_older->m_newer = m_newer;
    }
    m_host = nullptr;
}

} // namespace zel
