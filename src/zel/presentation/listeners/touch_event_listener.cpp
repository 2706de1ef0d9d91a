/*
 * Answers a pointer event in two steps: `notify` calls the handlers, then `SwallowTouches` may
 * hand the event to another object. The order matters, since a handler can still change
 * `swallowTouches` or destroy the listener, and the second step checks both. `nextUnderPointer`
 * casts its own ray to choose the receiver, so the choice is made after the handlers have run.
 */
#include "zel/presentation/listeners/touch_event_listener.h"

#include "zel/platform/templates/saved_fields.h"
#include "zel/services/scene/extend_scene_object.h"

#include <algorithm>

namespace zel {

Ref<TouchEventListener> TouchEventListener::AddOn(Ref<SceneObject> object) {
    return ExtendSceneObject::AddOrGetComponent<TouchEventListener>(object);
}

std::vector<RaycastResult> TouchEventListener::getRaycastList(const PointerEventData& event) {
    return EventSystem::raycastAll(event.position);
}

void TouchEventListener::OnPointerDown(const PointerEventData& event) {
    notify(onDown, "onDown", event);
    SwallowTouches(event, &IPointerDownHandler::OnPointerDown);
}

void TouchEventListener::OnPointerUp(const PointerEventData& event) {
    notify(onUp, "onUp", event);
    SwallowTouches(event, &IPointerUpHandler::OnPointerUp);
}

void TouchEventListener::OnPointerClick(const PointerEventData& event) {
    notify(onClick, "onClick", event);
    SwallowTouches(event, &IPointerClickHandler::OnPointerClick);
}

void TouchEventListener::OnBeginDrag(const PointerEventData& event) {
    notify(onBeginDrag, "onBeginDrag", event);
    SwallowTouches(event, &IBeginDragHandler::OnBeginDrag);
}

void TouchEventListener::OnDrag(const PointerEventData& event) {
    notify(onDrag, "onDrag", event);
    SwallowTouches(event, &IDragHandler::OnDrag);
}

void TouchEventListener::OnEndDrag(const PointerEventData& event) {
    notify(onEndDrag, "onEndDrag", event);
    SwallowTouches(event, &IEndDragHandler::OnEndDrag);
}

void TouchEventListener::savedFields(SavedFields& fields) {
    fields("swallowTouches", swallowTouches);
}

void TouchEventListener::notify(const VoidDelegate& own, std::string_view tag,
                                const PointerEventData& event) {
    // Fetched before either handler runs, so both are given the same object whatever the first one
    // does.
    const Ref<SceneObject> object = sceneObject();
    onTouch(object, tag, event);
    own(object, tag, event);
}

Ref<SceneObject> TouchEventListener::nextUnderPointer(const PointerEventData& event) const {
    const std::vector<RaycastResult> hits = getRaycastList(event);
    // This test goes by identity, not by name. When the pointer is off the listener's object, as
    // it can be during a drag, the topmost hit is chosen, or null if nothing was hit.
    if (std::ranges::find(hits, Ref(&sceneObject()), &RaycastResult::sceneObject) == hits.end()) {
        return hits.empty() ? nullptr : hits.front().sceneObject;
    }
    // Objects are told apart by name, so the walk starts at the topmost namesake, which may lie
    // above the listener's own object, and skips every namesake after it.
    const auto hasOurName = [&](const RaycastResult& hit) {
        return hit.sceneObject->name() == name();
    };
    const auto namesake = std::ranges::find_if(hits, hasOurName);
    // For a listener named "Item" and the hits "Mask", "Item", "Item", "Panel", the walk starts at
    // the first "Item" and ends at "Panel". It gives null when nothing but namesakes follows.
    const auto next = std::find_if_not(namesake, hits.end(), hasOurName);
    return next != hits.end() ? next->sceneObject : nullptr;
}

} // namespace zel
