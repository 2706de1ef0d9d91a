/*
 * Holds what a coroutine frame needs to take part in a chain of tasks. `enterFrom` links a nested
 * frame to its caller and run, and `leave` goes back along that link when the frame ends. The
 * result or exception stays in the promise until `takeResult` hands it to the awaiting task.
 */
#pragma once

#include "zel/base/tracked.h"
#include "zel/platform/routines/fwd.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>

namespace zel::detail {

/// One frame in a chain of nested tasks.
class PromiseBase {
public:
    PromiseBase() = default;

    /// The compiler passes the coroutine's arguments, and for a member its object comes first.
    template <class Owner, class... Args>
    explicit PromiseBase(Owner& owner, Args&...) {
        if constexpr (requires { owner.generationCell(); }) {
            m_owner = Watch(owner.generationCell());
        }
        // The lock yields null if no `shared_ptr` owns the object; otherwise the frame shares
        // ownership until it is destroyed.
        if constexpr (requires { owner.weak_from_this(); }) {
            m_sharedOwner = owner.weak_from_this().lock();
        }
    }

    // Allocates the whole coroutine frame, of which the promise is only a part.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* frame, std::size_t bytes) noexcept;

    // Keeps the ended frame suspended, so that its result can still be read, and passes control
    // straight to the caller.
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ended) noexcept {
            return ended.promise().leave();
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { m_error = std::current_exception(); }

    /// Each gives the coroutine that runs next, which is none once the chain has been stopped.
    std::coroutine_handle<> enterFrom(PromiseBase& caller) noexcept;
    std::coroutine_handle<> leave() noexcept;

    [[nodiscard]] RoutineRun& run() const { return *m_run; }
    // Frees this promise along with its frame, so nothing in it may be used afterwards.
    void destroy() { m_frame.destroy(); }

protected:
    void rethrowError() const {
        if (m_error) {
            std::rethrow_exception(m_error);
        }
    }

    std::coroutine_handle<> m_frame;

private:
    friend class zel::RoutineRun;

    RoutineRun* m_run = nullptr;
    // Null in the outermost frame, which ends the walk up the chain.
    PromiseBase* m_caller = nullptr;
    Watch m_owner;
    std::shared_ptr<const void> m_sharedOwner;
    std::exception_ptr m_error;
};

template <class Result>
class ResultPromise : public PromiseBase {
public:
    using PromiseBase::PromiseBase;

    void return_value(Result result) { m_result.emplace(std::move(result)); }

    Result takeResult() {
        // Comes first, since after an exception `m_result` is empty.
        rethrowError();
        return std::move(*m_result);
    }

private:
    std::optional<Result> m_result;
};

template <>
class ResultPromise<void> : public PromiseBase {
public:
    using PromiseBase::PromiseBase;

    void return_void() {}
    void takeResult() const { rethrowError(); }
};

} // namespace zel::detail
