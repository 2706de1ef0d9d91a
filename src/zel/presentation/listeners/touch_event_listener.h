#pragma once

#include "zel/base/delegate.h"
#include "zel/platform/ui/events/event_system.h"

namespace zel {

class SavedFields;

/// Turns the pointer events of its object into calls of handlers, and can pass them on to whatever
/// lies below it under the pointer. A handler may replace itself or destroy the listener.
class TouchEventListener final : public Component, public IPointerHandlers {
public:
    /// Takes the listener's object, the event's tag (the name of its handler below) and its data.
    using VoidDelegate = Action<Ref<SceneObject>, std::string_view, const PointerEventData&>;

    /// The object's listener, which is added when it has none.
    static Ref<TouchEventListener> AddOn(Ref<SceneObject> object);

    /// Everything under the pointer, topmost first.
    [[nodiscard]] static std::vector<RaycastResult> getRaycastList(const PointerEventData& event);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    /// Passes the event on, unless `swallowTouches`: to the first object with another name below
    /// the topmost one named like the listener's, or to the topmost one when the pointer is not
    /// over the listener's.
    template <class Handler>
    void SwallowTouches(const PointerEventData& event, PointerEventKind<Handler> kind) {
        // An event that comes back while it is being passed on would go round for ever.
        if (!swallowTouches && !m_isPassingOn && !isExpired()) {
            const Ref<SceneObject> next = nextUnderPointer(event);
            m_isPassingOn = true;
            EventSystem::execute(next, event, kind);
            m_isPassingOn = false;
        }
    }

    void savedFields(SavedFields& fields);

    bool swallowTouches = true;
    VoidDelegate onTouch; ///< Hears of every event, ahead of that event's own handler.
    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onUp;
    VoidDelegate onBeginDrag;
    VoidDelegate onDrag;
    VoidDelegate onEndDrag;

private:
    void notify(const VoidDelegate& own, std::string_view tag, const PointerEventData& event);
    [[nodiscard]] Ref<SceneObject> nextUnderPointer(const PointerEventData& event) const;

    bool m_isPassingOn = false;
};

} // namespace zel
