#pragma once

#include "zel/base/ref.h"
#include "zel/platform/routines/fwd.h"

namespace zel {

/// A started routine: true until it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineRun> run) : m_run(run) {}

    explicit operator bool() const { return static_cast<bool>(m_run); }

    /// Does nothing once the routine is over. One that stops itself runs on to its next wait.
    void stop() const;

private:
    Ref<RoutineRun> m_run;
};

/// Keeps track of routines so that they can be stopped together, at the latest when it goes.
/// Every component has one.
class RoutineHost {
public:
    RoutineHost() = default;
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;
    ~RoutineHost() { stopAll(); }

    /// Runs the routine to its first wait.
    RoutineHandle start(Routine routine);

    void stopAll();

private:
    friend class RoutineRun;

    RoutineRun* m_newest = nullptr;
};

} // namespace zel
