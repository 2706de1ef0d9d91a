#pragma once

#include "zel/platform/routines/routine.h"
#include "zel/platform/routines/routine_host.h"

#include <memory>
#include <vector>

/// Tasks that belong to no scene object. They are polled once a frame, after the routines.

namespace zel {

/// Runs a task to its first wait and leaves the rest to the frame loop. An exception is logged.
RoutineHandle detach(Task<> task);

/// Starts every task and ends when the last one has, passing on the first exception only then.
/// Stopping it stops them all.
Task<> whenAll(std::vector<Task<>> tasks);

/// Tells a task that its result is no longer wanted. A default-made token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    [[nodiscard]] bool isCancelled() const { return m_isCancelled && *m_isCancelled; }

private:
    friend class CancellationSource;

    explicit CancellationToken(std::shared_ptr<const bool> isCancelled)
        : m_isCancelled(std::move(isCancelled)) {}

    std::shared_ptr<const bool> m_isCancelled;
};

class CancellationSource {
public:
    void cancel() { *m_isCancelled = true; }
    [[nodiscard]] CancellationToken token() const { return CancellationToken(m_isCancelled); }

private:
    std::shared_ptr<bool> m_isCancelled = std::make_shared<bool>(false);
};

/// True once the condition holds; false, without an exception, once the token is cancelled.
Task<bool> waitUntil(Delegate<bool()> condition, CancellationToken token);

} // namespace zel
