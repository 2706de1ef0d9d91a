#pragma once

#include "zel/base/event.h"
#include "zel/platform/scene/component.h"
#include "zel/platform/ui/events/pointer_handlers.h"

namespace zel {

class SavedFields;

/// Raises `onClick` when a graphic on or below its object is clicked.
class Button final : public Component, public IPointerClickHandler {
public:
    /// Nothing happens unless it is enabled and both it and its canvas groups are interactable.
    void click();

    void OnPointerClick(const PointerEventData& /*event*/) override { click(); }
    void savedFields(SavedFields& fields);

    Event<> onClick;
    bool interactable = true;
};

} // namespace zel
