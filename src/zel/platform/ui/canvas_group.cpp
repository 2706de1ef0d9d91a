/*
 * Answers whether the groups over an object let it be used, and lets animations drive a group's
 * alpha.
 */
#include "zel/platform/ui/canvas_group.h"

#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {

// One locked group anywhere above is enough; an interactable one nearer does not lift it.
bool CanvasGroup::allowsInteraction(SceneObject& object) {
    for (Ref<Transform> node = object.transform(); node; node = node->parent()) {
        const Ref<CanvasGroup> group = node->sceneObject().getComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) {
            return false;
        }
    }
    return true;
}

void CanvasGroup::savedFields(SavedFields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
}

Action<Vector4> CanvasGroup::animatedProperty(std::string_view name) {
    if (name == "alpha") {
        // Holds this group, so it must not be called after the group is gone.
        return [this](Vector4 value) { alpha = value.x; };
    }
    return nullptr;
}

} // namespace zel
