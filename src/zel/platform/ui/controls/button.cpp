/*
 * Passes pointer clicks and direct calls on to onClick, provided the button and the groups over it
 * allow it.
 */
#include "zel/platform/ui/controls/button.h"

#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/ui/canvas_group.h"

namespace zel {

void Button::click() {
    if (isActiveAndEnabled() && interactable && CanvasGroup::allowsInteraction(sceneObject())) {
        onClick();
    }
}

void Button::savedFields(SavedFields& fields) {
    fields("interactable", interactable);
}

} // namespace zel
