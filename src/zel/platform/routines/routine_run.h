#pragma once

#include "zel/platform/routines/routine.h"
#include "zel/platform/routines/routine_host.h"

namespace zel {

/// One started routine with its chain of nested tasks, and what it waits for. Internal to the
/// engine layer; the game holds a `RoutineHandle`.
class RoutineRun final : public Tracked {
public:
    /// Takes a routine that is not empty, and runs it to its first wait.
    RoutineHandle begin(Routine routine, RoutineHost* host, std::int64_t frame);

    /// Resumes the routine if its wait is over.
    void resumeIfDue(std::int64_t frame, double time) {
        if (m_lastStepFrame < frame && m_wakeTime <= time) {
            step(frame);
        }
    }

    void resumeIfAtEndOfFrame(std::int64_t frame);

    /// Stops the run when the object of one of its member tasks has gone.
    void stopIfOrphaned() {
        if (m_hasOwnedFrames && isOrphaned()) {
            stop();
        }
    }

    void stop();

    /// True once its frames are gone, so that it can take another routine.
    [[nodiscard]] bool isIdle() const { return m_isStopped && !m_isStepping; }

    void waitForSeconds(float seconds);
    void waitForEndOfFrame();

    /// Hands control to another frame of the chain, unless the run has been stopped.
    std::coroutine_handle<> transferTo(detail::PromiseBase& frame) noexcept;

private:
    void step(std::int64_t frame) {
        stopIfOrphaned();
        if (m_isStopped) {
            return;
        }
        m_lastStepFrame = frame;
        m_wakeTime = 0.0;
        m_isStepping = true;
        m_innermost->m_frame.resume();
        m_isStepping = false;
        if (m_isStopped || m_innermost->m_frame.done()) {
            finish();
        }
    }

    [[nodiscard]] bool isOrphaned() const;
    void finish();
    void joinHost(RoutineHost& host);
    void leaveHost();

    Routine m_root;
    detail::PromiseBase* m_innermost = nullptr;
    std::int64_t m_lastStepFrame = 0;
    double m_wakeTime = 0.0; ///< Infinite while the clock cannot end the wait.
    bool m_isStepping = false;
    bool m_isStopped = false;
    bool m_hasOwnedFrames = false;
    bool m_waitsForEndOfFrame = false;

    RoutineHost* m_host = nullptr;
    RoutineRun* m_older = nullptr;
    RoutineRun* m_newer = nullptr;
};

} // namespace zel
