#pragma once

#include "zel/base/delegate.h"
#include "zel/platform/routines/promise.h"

namespace zel {

/// A coroutine that the frame loop resumes. `Routine` is the form without a result.
///
/// - Building one runs nothing. Starting it (`Component::startRoutine`, `detach`) or awaiting it
///   runs it to its first wait. Awaiting costs no frame, on the way in or out.
/// - An exception travels to the awaiting task, and is logged when it leaves the outermost one.
/// - Stopping abandons the whole chain where it waits: destructors run, `catch` blocks do not. So
///   the game's clean-up steps belong in a `catch`, never in a scope guard.
/// - A member task of a component or record is stopped when that object goes, together with the
///   tasks that await it. A member task of an `enable_shared_from_this` object keeps it alive.
///   The same holds for a free function's first parameter, if that refers to such an object.
/// - Take all other parameters by value, and write no coroutine lambda with captures.
template <class Result>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::ResultPromise<Result> {
        using detail::ResultPromise<Result>::ResultPromise;

        Task get_return_object() {
            this->m_frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(*this);
        }
    };

    /// An empty routine, which ends at once.
    Task() = default;
    Task(Task&& other) noexcept : m_promise(std::exchange(other.m_promise, nullptr)) {}

    Task& operator=(Task other) noexcept {
        std::swap(m_promise, other.m_promise);
        return *this;
    }

    ~Task() {
        if (m_promise != nullptr) {
            m_promise->destroy();
        }
    }

    explicit operator bool() const { return m_promise != nullptr; }

    auto operator co_await() && { return Awaiter{std::move(*this)}; }

private:
    friend class RoutineRun;

    struct Awaiter;

    explicit Task(promise_type& promise) : m_promise(&promise) {}

    promise_type* m_promise = nullptr;
};

/// Lives in the caller's frame and owns the nested one, so destroying the root destroys the chain.
template <class Result>
struct Task<Result>::Awaiter {
    [[nodiscard]] bool await_ready() const { return !nested; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        return nested.m_promise->enterFrom(caller.promise());
    }

    Result await_resume() {
        if constexpr (std::is_void_v<Result>) {
            if (!nested) {
                return;
            }
        }
        return deref(nested.m_promise).takeResult();
    }

    Task nested;
};

/// A pause in a routine; see the functions below.
class [[nodiscard]] Wait : public std::suspend_always {
public:
    enum class Until : std::uint8_t { NextFrame, SecondsPassed, EndOfFrame };

    explicit Wait(Until until, float seconds = 0.0F) : m_until(until), m_seconds(seconds) {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const {
        // Every step leaves its run set to wait for the next frame.
        if (m_until != Until::NextFrame) {
            prolong(waiting.promise().run());
        }
    }

private:
    void prolong(RoutineRun& run) const;

    Until m_until;
    float m_seconds;
};

inline Wait nextFrame() {
    return Wait(Wait::Until::NextFrame);
}

/// On engine time. Never ends in the frame in which it began.
inline Wait waitForSeconds(float seconds) {
    return Wait(Wait::Until::SecondsPassed, seconds);
}

/// Ends after this frame's drawing, or after the next frame's if that point has passed.
inline Wait endOfFrame() {
    return Wait(Wait::Until::EndOfFrame);
}

/// Asks at once, and then once in every frame.
Routine waitUntil(Delegate<bool()> condition);

} // namespace zel
