/*
 * Runs tasks without a host and combines them. `whenAll` detaches each task in a wrapper that
 * stores its exception, then polls the handles once a frame.
 */
#include "zel/platform/routines/tasks.h"

#include "zel/platform/routines/routine_runner.h"

#include <algorithm>

namespace zel {
namespace {

/// The tasks of one `whenAll`, which end with it.
struct TaskGroup {
    TaskGroup() = default;
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;

    // After a normal end the handles are false and this does nothing. If `whenAll` is abandoned,
    // it stops the members still running.
    ~TaskGroup() {
        for (const RoutineHandle& member : members) {
            member.stop();
        }
    }

    [[nodiscard]] bool isRunning() const {
        return std::ranges::any_of(members, &RoutineHandle::operator bool);
    }

    std::vector<RoutineHandle> members;
};

/// The error is shared, because a member that stops its own group outlives it by one step.
Task<> keepFirstError(Task<> task, std::shared_ptr<std::exception_ptr> firstError) {
    try {
        co_await std::move(task);
    } catch (...) {
        // Later errors are dropped, and the other members run on.
        if (!*firstError) {
            *firstError = std::current_exception();
        }
    }
}

} // namespace

RoutineHandle detach(Task<> task) {
    return RoutineRunner::current().start(std::move(task), nullptr);
}

Task<> whenAll(std::vector<Task<>> tasks) {
    const auto firstError = std::make_shared<std::exception_ptr>();
    TaskGroup group;
    for (Task<>& task : tasks) {
        group.members.push_back(detach(keepFirstError(std::move(task), firstError)));
    }
    // Costs no frame if every member ended during its start.
    while (group.isRunning()) {
        co_await nextFrame();
    }
    if (*firstError) {
        std::rethrow_exception(*firstError);
    }
}

Task<bool> waitUntil(Delegate<bool()> condition, CancellationToken token) {
    // Cancellation is checked first, so it wins over a condition that holds in the same frame.
    while (!token.isCancelled()) {
        if (condition()) {
            co_return true;
        }
        co_await nextFrame();
    }
    co_return false;
}

} // namespace zel
