#pragma once

#include "zel/platform/scene/component.h"
#include "zel/platform/ui/events/pointer_handlers.h"
#include "zel/presentation/pager/drag_gate.h"

namespace zel {

class PageView;
class SavedFields;

/// Sits on something inside a page that catches drags, and hands the horizontal ones to the pager.
/// The pager hears of the beginning of every drag.
class PageListEvent final : public Component,
                            public IBeginDragHandler,
                            public IDragHandler,
                            public IEndDragHandler {
public:
    void setPageView(Ref<PageView> pager) { pageView = pager; }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void savedFields(SavedFields& fields);

    Ref<PageView> pageView;

private:
    DragGate m_gate;
};

} // namespace zel
