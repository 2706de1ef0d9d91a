/*
 * Relays a drag to the pager, which must be set before the first one, and withholds the movements
 * and the end of a drag that did not start clearly sideways.
 */
#include "zel/presentation/pager/page_list_event.h"

#include "zel/platform/templates/saved_fields.h"
#include "zel/presentation/pager/page_view.h"

namespace zel {

void PageListEvent::OnBeginDrag(const PointerEventData& event) {
    m_gate.begin();
    pageView->OnBeginDrag(event);
}

void PageListEvent::OnDrag(const PointerEventData& event) {
    // Sideways must exceed twice the vertical: (5, 2) passes as 5 > 4, (4, 2) fails.
    if (m_gate.passes(math::abs(event.delta.x) > 2.0F * math::abs(event.delta.y))) {
        pageView->OnDragList(event);
    }
}

void PageListEvent::OnEndDrag(const PointerEventData& event) {
    if (m_gate.end()) {
        pageView->OnEndDrag(event);
    }
}

void PageListEvent::savedFields(SavedFields& fields) {
    fields("pageView", pageView);
}

} // namespace zel
