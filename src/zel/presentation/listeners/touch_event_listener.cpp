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
    const Ref<SceneObject> object = sceneObject();
    onTouch(object, tag, event);
    own(object, tag, event);
}

Ref<SceneObject> TouchEventListener::nextUnderPointer(const PointerEventData& event) const {
    const std::vector<RaycastResult> hits = getRaycastList(event);
    const auto own = std::ranges::find(hits, Ref(&sceneObject()), &RaycastResult::sceneObject);
    const auto hasAnotherName = [&](const RaycastResult& hit) {
        return hit.sceneObject->name() != name();
    };
    const auto next =
        own == hits.end() ? hits.begin() : std::find_if(own, hits.end(), hasAnotherName);
    return next != hits.end() ? next->sceneObject : nullptr;
}

} // namespace zel
