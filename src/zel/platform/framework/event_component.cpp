#include "zel/platform/framework/event_component.h"

#include "zel/platform/engine/engine_log.h"

namespace zel {

void EventComponent::update() {
    // What handlers fire waits for the next frame, so that they cannot keep this one from ending.
    for (std::size_t due = m_queue.size(); due > 0; --due) {
        const Action<> deliver = std::move(m_queue.front());
        m_queue.pop_front();
        runGuarded(deliver);
    }
}

} // namespace zel
