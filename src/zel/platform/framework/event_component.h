#pragma once

#include "zel/base/event.h"
#include "zel/base/ordered_map.h"
#include "zel/base/type_key.h"
#include "zel/platform/framework/framework_component.h"

#include <deque>

namespace zel {

/// The framework's own events, such as those of network channels. An event is a record of any
/// copyable class, and is heard by the subscribers to exactly that class.
class EventComponent final : public FrameworkComponent {
public:
    template <class Record>
    void subscribe(Action<const Record&> handler) {
        subscribers<Record>().add(std::move(handler));
    }

    template <class Record>
    void unsubscribe(const Action<const Record&>& handler) {
        subscribers<Record>().remove(handler);
    }

    /// Queues the event for this component's next update. Events keep their order.
    template <class Record>
    void fire(Record record) {
        m_queue.emplace_back([this, record = std::move(record)] { fireNow(record); });
    }

    template <class Record>
    void fireNow(const Record& record) {
        subscribers<Record>()(record);
    }

private:
    void update() override;

    template <class Record>
    Event<const Record&>& subscribers() {
        std::shared_ptr<void>& event = m_events[TypeKey::of<Record>()];
        if (!event) {
            event = std::make_shared<Event<const Record&>>();
        }
        return *static_cast<Event<const Record&>*>(event.get());
    }

    OrderedMap<TypeKey, std::shared_ptr<void>> m_events;
    std::deque<Action<>> m_queue;
};

} // namespace zel
