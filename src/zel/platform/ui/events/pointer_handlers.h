#pragma once

#include "zel/base/ref.h"
#include "zel/base/vector.h"
#include "zel/platform/scene/fwd.h"

/// The interfaces through which a component hears of the pointer; `EventSystem` has the rules.

namespace zel {

/// One press of one pointer. Positions are in screen pixels, from the lower left corner.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{};
    Vector2 delta{}; ///< Since the pointer's previous event.
    Vector2 pressPosition{};
    Ref<SceneObject> pointerPress; ///< Hears of the release and the click.
    Ref<SceneObject> pointerDrag;  ///< Hears of the drag.
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

/// All six.
class IPointerHandlers : public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerClickHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {};

/// Selects one kind of event: `&IDragHandler::OnDrag`.
template <class Handler>
using PointerEventKind = void (Handler::*)(const PointerEventData&);

} // namespace zel
