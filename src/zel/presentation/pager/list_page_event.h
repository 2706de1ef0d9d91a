#pragma once

#include "zel/platform/ui/events/event_system.h"
#include "zel/presentation/pager/drag_gate.h"

namespace zel {

class SavedFields;

/// Sits on something that catches drags, and forwards presses, clicks and the vertical drags to
/// `receiver`, which hears of the beginning of every drag.
class ListPageEvent final : public Component, public IPointerHandlers {
public:
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    /// Does nothing without a live receiver.
    template <class Handler>
    void SwallowTouches(const PointerEventData& event, PointerEventKind<Handler> kind) {
        EventSystem::execute(receiver, event, kind);
    }

    void savedFields(SavedFields& fields);

    Ref<SceneObject> receiver;

private:
    DragGate m_gate;
};

} // namespace zel
