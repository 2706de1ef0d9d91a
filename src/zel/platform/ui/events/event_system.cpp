/*
 * Follows each pressed pointer from its press to its release and calls the matching handlers on
 * scene objects. `Pointers` hears the input and keeps one `PointerEventData` per pressed pointer;
 * the press fixes which objects hear of the press and of the drag, and later input only updates
 * that record. Hit tests go through `raycastCanvases`, and calls to handlers go through
 * `EventSystem::execute`, which shares the `receivers` list of the one `Pointers` instance.
 */
#include "zel/platform/ui/events/event_system.h"

#include "zel/base/ordered_map.h"
#include "zel/platform/engine/engine.h"
#include "zel/platform/input/input.h"
#include "zel/platform/ui/events/raycast.h"

namespace zel {
namespace {

template <class... Handlers>
bool handlesAny(SceneObject& object) {
    bool handles = false;
    object.forEachComponent<Component>([&](Component& component) {
        // Disabled components do not count, so the search in `nearestHandler` passes on to an
        // ancestor.
        handles = handles || (component.isActiveAndEnabled() &&
                              (... || (dynamic_cast<Handlers*>(&component) != nullptr)));
    });
    return handles;
}

template <class... Handlers>
Ref<SceneObject> nearestHandler(const Ref<SceneObject>& hit) {
    // Without a hit the loop does not run, and the result is null.
    for (Ref<Transform> node = hit ? &hit->transform() : nullptr; node; node = node->parent()) {
        if (handlesAny<Handlers...>(node->sceneObject())) {
            return node->sceneObject();
        }
    }
    return nullptr;
}

// Press and release both use this, so that a click compares like with like: pressing one child of
// a button and releasing over another still finds the button.
Ref<SceneObject> pressHandlerOf(const Ref<SceneObject>& hit) {
    return nearestHandler<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
}

class Pointers {
public:
    Pointers() { Input::onPointer().add({this, &Pointers::handle}); }

    // Public for `EventSystem::execute`, which uses it as a stack.
    std::vector<Ref<Component>> receivers;

private:
    void handle(const PointerInput& input) {
        const bool isRelease = input.phase == PointerInput::Phase::Up;
        // A pointer that is not pressed has no entry, so its moves and releases have no effect.
        if (PointerEventData* const event = m_presses.find(input.pointerId)) {
            // A release may arrive at a new position without a move before it. Moving first lets
            // the drag catch up and the click test use the final place.
            if (isRelease || input.phase == PointerInput::Phase::Move) {
                move(*event, input.position);
            }
            // A second press without a release means that the host lost the release.
            if (input.phase != PointerInput::Phase::Move) {
                release(*event, isRelease);
                m_presses.erase(input.pointerId);
            }
        }
        if (input.phase == PointerInput::Phase::Down) {
            press(m_presses[input.pointerId], input);
        }
    }

    void press(PointerEventData& event, const PointerInput& input) {
        // The record is replaced as a whole, which also resets `delta` and `dragging`. Either
        // target may be null; `execute` then does nothing.
        const Ref<SceneObject> hit = topmostAt(input.position);
        event = {.pointerId = input.pointerId,
                 .position = input.position,
                 .pressPosition = input.position,
                 .pointerPress = pressHandlerOf(hit),
                 .pointerDrag = nearestHandler<IDragHandler>(hit)};
        EventSystem::execute(event.pointerPress, event, &IPointerDownHandler::OnPointerDown);
    }

    static void move(PointerEventData& event, Vector2 position) {
        // The position is kept up to date even where nothing drags, because `release` tests for a
        // click there.
        event.delta = position - std::exchange(event.position, position);
        if (event.delta == Vector2(0.0F) || !event.pointerDrag) {
            return;
        }
        if (!event.dragging) {
            // Measured from the press, not summed over moves: after a press at (0, 0), a move to
            // (6, 0) is too short, and a further one to (6, 8) makes exactly 10 and begins the
            // drag. From then on the distance no longer matters.
            if (math::distance(position, event.pressPosition) < EventSystem::kDragThresholdPixels) {
                return;
            }
            beginDrag(event);
        }
        EventSystem::execute(event.pointerDrag, event, &IDragHandler::OnDrag);
    }

    static void beginDrag(PointerEventData& event) {
        EventSystem::execute(event.pointerDrag, event, &IBeginDragHandler::OnBeginDrag);
        // Set after the call, so `OnBeginDrag` still sees `dragging` as false.
        event.dragging = true;
        if (event.pointerPress != event.pointerDrag) {
            EventSystem::execute(event.pointerPress, event, &IPointerUpHandler::OnPointerUp);
            // Clearing the target prevents a click and a second `OnPointerUp` at the release.
            // Where one object handles both, it stays set and a drag can still end in a click.
            event.pointerPress = nullptr;
        }
    }

    void release(const PointerEventData& event, bool mayClick) {
        // Decided before any handler runs, since `OnPointerUp` may move or hide objects and so
        // change what lies under the pointer.
        const bool isClick = mayClick && event.pointerPress &&
                             pressHandlerOf(topmostAt(event.position)) == event.pointerPress;
        EventSystem::execute(event.pointerPress, event, &IPointerUpHandler::OnPointerUp);
        if (isClick) {
            EventSystem::execute(event.pointerPress, event, &IPointerClickHandler::OnPointerClick);
        }
        if (event.dragging) {
            EventSystem::execute(event.pointerDrag, event, &IEndDragHandler::OnEndDrag);
        }
    }

    Ref<SceneObject> topmostAt(Vector2 screenPoint) {
        raycastCanvases(screenPoint, m_hits);
        return m_hits.empty() ? nullptr : m_hits.front().sceneObject;
    }

    OrderedMap<int, PointerEventData> m_presses;
    std::vector<RaycastResult> m_hits;
};

EngineLocal<Pointers> pointers;

} // namespace

void EventSystem::listen() {
    // Constructing `Pointers` subscribes it to the input, so reaching the instance is all that is
    // needed.
    static_cast<void>(*pointers);
}

std::vector<RaycastResult> EventSystem::raycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    raycastCanvases(screenPoint, hits);
    return hits;
}

template <class Handler>
void EventSystem::execute(const Ref<SceneObject>& target, const PointerEventData& event,
                          PointerEventKind<Handler> kind) {
    if (!target) {
        return;
    }
    // A handler may remove components and pass the event on, so each call works through its own
    // stretch of the one list.
    std::vector<Ref<Component>>& receivers = pointers->receivers;
    const std::size_t first = receivers.size();
    target->forEachComponent<Component>([&](Component& each) { receivers.emplace_back(each); });
    // Indexing anew on each round matters, as a nested call may reallocate the list. With entries
    // 0 to 2 here, a nested call appends from 3 and cuts the list back to 3 before it returns.
    for (std::size_t index = first; index < receivers.size(); ++index) {
        Component* const component = receivers[index].get();
        auto* const handler = dynamic_cast<Handler*>(component);
        // Tested just before the call, so a component that an earlier handler disabled is passed
        // over.
        if (handler != nullptr && component->isActiveAndEnabled()) {
            runGuarded([&] { (handler->*kind)(event); });
        }
    }
    // `runGuarded` has to hold back exceptions for this to be reached; otherwise the entries would
    // stay on the list.
    receivers.resize(first);
}

// The template's body is visible only here, so other sources can link just the kinds instantiated
// below. A new handler interface needs its own line.
template void EventSystem::execute(const Ref<SceneObject>&, const PointerEventData&,
                                   PointerEventKind<IPointerDownHandler>);
template void EventSystem::execute(const Ref<SceneObject>&, const PointerEventData&,
                                   PointerEventKind<IPointerUpHandler>);
template void EventSystem::execute(const Ref<SceneObject>&, const PointerEventData&,
                                   PointerEventKind<IPointerClickHandler>);
template void EventSystem::execute(const Ref<SceneObject>&, const PointerEventData&,
                                   PointerEventKind<IBeginDragHandler>);
template void EventSystem::execute(const Ref<SceneObject>&, const PointerEventData&,
                                   PointerEventKind<IDragHandler>);
template void EventSystem::execute(const Ref<SceneObject>&, const PointerEventData&,
                                   PointerEventKind<IEndDragHandler>);

} // namespace zel
