#pragma once

#include "zel/base/delegate.h"

#include <vector>

namespace zel {

/// A list of handlers that are called in the order in which they were added.
///
/// A handler may do anything to the event, even destroy it. One that is removed during a dispatch
/// is not called again; one that is added waits for the next dispatch. Dispatching never allocates.
template <class... Args>
class Event {
public:
    using Handler = Action<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    ~Event() {
        for (Dispatch* dispatch = m_dispatch; dispatch != nullptr; dispatch = dispatch->outer) {
            dispatch->event = nullptr;
        }
    }

    /// A handler that is added twice is called twice.
    void add(Handler handler) {
        if (m_handlers.size() == m_handlers.capacity()) {
            dropFalseHandlers();
        }
        m_handlers.push_back(std::move(handler));
    }

    /// Removes the last handler that equals this one, if there is any.
    void remove(const Handler& handler) {
        for (std::size_t index = m_handlers.size(); index-- > 0;) {
            if (m_handlers[index] == handler) {
                const Handler removed = std::move(m_handlers[index]);
                dropFalseHandlers();
                return;
            }
        }
    }

    void clear() {
        for (std::size_t index = 0; index < m_handlers.size(); ++index) {
            m_handlers[index] = nullptr;
        }
        dropFalseHandlers();
    }

    /// The number of handlers that a dispatch would call.
    [[nodiscard]] int size() const {
        int count = 0;
        for (const Handler& handler : m_handlers) {
            count += handler ? 1 : 0;
        }
        return count;
    }

    [[nodiscard]] bool empty() const { return size() == 0; }

    /// Calls every handler. An exception ends the dispatch and travels on to the caller.
    void operator()(Args... args) {
        dispatch([&](const Handler& handler) { handler(args...); });
    }

    /// A dispatch that leaves the calling of each handler to `call`.
    template <class Call>
    void dispatch(Call&& call) {
        const Dispatch running(*this);
        const std::size_t count = m_handlers.size();
        for (std::size_t index = 0; index < count && running.event != nullptr; ++index) {
            call(m_handlers[index]);
        }
    }

private:
    /// A dispatch in progress. While there is one, handlers keep their places in the list.
    struct Dispatch {
        explicit Dispatch(Event& owner)
            : event(&owner), outer(std::exchange(owner.m_dispatch, this)) {}
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;

        ~Dispatch() {
            if (event != nullptr) {
                event->m_dispatch = outer;
            }
        }

        mutable Event* event;
        Dispatch* outer;
    };

    void dropFalseHandlers() {
        if (m_dispatch == nullptr) {
            std::erase_if(m_handlers, [](const Handler& handler) { return !handler; });
        }
    }

    std::vector<Handler> m_handlers;
    Dispatch* m_dispatch = nullptr;
};

} // namespace zel
