#pragma once

#include "zel/platform/scene/scene_object.h"
#include "zel/platform/ui/events/pointer_handlers.h"

namespace zel {

struct RaycastResult {
    Ref<SceneObject> sceneObject;
};

/// Turns the host's pointer input into events on the objects of the canvases.
///
/// A press goes to the topmost graphic under the pointer, or to the nearest object above it that
/// handles presses, releases or clicks. A release over the same object is also a click. A drag
/// goes likewise to the nearest `IDragHandler`; if that is another object, it ends the press.
/// At a release the order is up, click, end of drag.
class EventSystem {
public:
    /// How far a pressed pointer moves before it drags.
    static constexpr float kDragThresholdPixels = 10.0F;

    EventSystem() = delete;

    /// Starts listening to the input, if it does not yet. A canvas calls this.
    static void listen();

    /// Every graphic that catches a pointer at this point of the screen, topmost first.
    [[nodiscard]] static std::vector<RaycastResult> raycastAll(Vector2 screenPoint);

    /// Runs the handler of that kind on each of the object's enabled components that has one.
    /// An exception is logged, and the others still run.
    template <class Handler>
    static void execute(const Ref<SceneObject>& target, const PointerEventData& event,
                        PointerEventKind<Handler> kind);
};

} // namespace zel
