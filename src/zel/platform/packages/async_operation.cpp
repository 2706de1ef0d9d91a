/*
 * Runs a task as a detached routine and records how it ended. `start` wraps the work in `run`,
 * which waits a frame, awaits the work and passes its end or its exception to `finish`; `runNow`
 * does the same within the call.
 */
#include "zel/platform/packages/async_operation.h"

#include "zel/platform/packages/asset_packages.h"
#include "zel/platform/routines/tasks.h"

namespace zel {
namespace {

class PlainOperation final : public AsyncOperation {
public:
    using AsyncOperation::start;
};

Task<> takeStep(Action<> step) {
    co_await AssetPackages::waitForTimeSlice();
    step();
}

} // namespace

AsyncOperation::~AsyncOperation() = default;

std::shared_ptr<AsyncOperation> AsyncOperation::launch(Task<> work) {
    auto operation = std::make_shared<PlainOperation>();
    operation->start(std::move(work));
    return operation;
}

std::shared_ptr<AsyncOperation> AsyncOperation::defer(Action<> step) {
    return launch(takeStep(std::move(step)));
}

Task<> AsyncOperation::completion() const {
    // The captured pointer keeps the operation alive for as long as somebody waits for it.
    return waitUntil([self = shared_from_this()] { return self->isDone(); });
}

void AsyncOperation::cancel() {
    if (!isDone()) {
        // Stopping the routine may drop the pointer that `run` holds, which can be the last one.
        const std::shared_ptr<AsyncOperation> alive = shared_from_this();
        finish(OperationStatus::Failed, "The operation was cancelled.");
        m_routine.stop();
    }
}

void AsyncOperation::start(Task<> work) {
    m_status = OperationStatus::Processing;
    // Needs an operation already owned by a shared pointer, so a constructor cannot call this.
    m_routine = detach(run(shared_from_this(), std::move(work)));
}

void AsyncOperation::runNow(const Action<>& work) {
    try {
        work();
        finish(OperationStatus::Succeeded);
    } catch (const std::exception& error) {
        finish(OperationStatus::Failed, error.what());
    }
}

Task<> AsyncOperation::run(std::shared_ptr<AsyncOperation> self, Task<> work) {
    // By the next frame `start` has stored `m_routine`, so work that cancels its own operation has
    // a routine to stop.
    co_await nextFrame();
    try {
        co_await std::move(work);
        self->finish(OperationStatus::Succeeded);
    } catch (const std::exception& error) {
        self->finish(OperationStatus::Failed, error.what());
    }
}

void AsyncOperation::finish(OperationStatus status, std::string error) {
    // An operation that was cancelled from inside its own work stays failed.
    if (!isDone()) {
        m_status = status;
        m_error = std::move(error);
    }
}

} // namespace zel
