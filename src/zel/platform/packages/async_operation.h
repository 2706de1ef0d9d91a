#pragma once

#include "zel/base/delegate.h"
#include "zel/base/enum.h"
#include "zel/platform/routines/routine.h"
#include "zel/platform/routines/routine_host.h"

#include <memory>
#include <string>

namespace zel {

ZEL_ENUM(OperationStatus, None, Processing, Succeeded, Failed);

/// Work of the asset-package manager that spans frames. It is shared, runs on whether or not anyone
/// still holds it, and reports failure through its status and never by throwing.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation();

    /// An operation that is this task, begun in the next frame.
    [[nodiscard]] static std::shared_ptr<AsyncOperation> launch(Task<> work);

    /// An operation that is one step, taken in the next frame that has time for it.
    [[nodiscard]] static std::shared_ptr<AsyncOperation> defer(Action<> step);

    [[nodiscard]] OperationStatus status() const { return m_status; }
    [[nodiscard]] bool succeeded() const { return m_status == OperationStatus::Succeeded; }
    [[nodiscard]] bool failed() const { return m_status == OperationStatus::Failed; }
    [[nodiscard]] bool isDone() const { return succeeded() || failed(); }

    /// Empty unless it failed.
    [[nodiscard]] const std::string& error() const { return m_error; }

    /// From 0 to 1, which it reaches when it is done.
    [[nodiscard]] float progress() const { return isDone() ? 1.0F : m_progress; }

    /// Ends when the operation is done, however that is.
    [[nodiscard]] Task<> completion() const;

    /// Stops an unfinished operation at once, and makes it a failed one.
    void cancel();

protected:
    AsyncOperation() = default;

    /// Begins the work in the next frame. Its end is success, and an exception from it is failure.
    void start(Task<> work);

    /// Does the work within this call.
    void runNow(const Action<>& work);

    void reportProgress(float progress) { m_progress = progress; }

private:
    static Task<> run(std::shared_ptr<AsyncOperation> self, Task<> work);

    void finish(OperationStatus status, std::string error = {});

    OperationStatus m_status = OperationStatus::None;
    float m_progress = 0.0F;
    std::string m_error;
    RoutineHandle m_routine;
};

} // namespace zel
