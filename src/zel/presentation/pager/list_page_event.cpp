/*
 * Forwards pointer events to the receiver, with the gate deciding on a drag's first movement
 * whether its later movements and its end are passed on.
 */
#include "zel/presentation/pager/list_page_event.h"

#include "zel/platform/templates/saved_fields.h"

namespace zel {

void ListPageEvent::OnPointerDown(const PointerEventData& event) {
    SwallowTouches(event, &IPointerDownHandler::OnPointerDown);
}

void ListPageEvent::OnPointerUp(const PointerEventData& event) {
    SwallowTouches(event, &IPointerUpHandler::OnPointerUp);
}

void ListPageEvent::OnPointerClick(const PointerEventData& event) {
    SwallowTouches(event, &IPointerClickHandler::OnPointerClick);
}

void ListPageEvent::OnBeginDrag(const PointerEventData& event) {
    // Arms the gate, so that the next OnDrag settles the direction.
    m_gate.begin();
    SwallowTouches(event, &IBeginDragHandler::OnBeginDrag);
}

void ListPageEvent::OnDrag(const PointerEventData& event) {
    // Only a strictly steeper movement passes: (2, -5) does, (3, 3) does not.
    if (m_gate.passes(math::abs(event.delta.y) > math::abs(event.delta.x))) {
        SwallowTouches(event, &IDragHandler::OnDrag);
    }
}

void ListPageEvent::OnEndDrag(const PointerEventData& event) {
    if (m_gate.end()) {
        SwallowTouches(event, &IEndDragHandler::OnEndDrag);
    }
}

void ListPageEvent::savedFields(SavedFields& fields) {
    fields("receiver", receiver);
}

} // namespace zel
