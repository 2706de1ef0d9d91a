/*
 * Sorts an object's components into slots so that a walk need not look each kind up separately.
 */
#include "zel/platform/ui/canvas_node.h"

#include "zel/platform/scene/scene_object.h"
#include "zel/platform/ui/canvas.h"
#include "zel/platform/ui/canvas_group.h"
#include "zel/platform/ui/graphics/graphic.h"
#include "zel/platform/ui/mask.h"
#include "zel/platform/ui/rect_transform.h"

namespace zel {
namespace {

// The first component of a kind keeps the slot; false lets the caller try the next kind.
template <class Kind>
bool take(Component& component, Kind*& slot) {
    if (slot != nullptr) {
        return false;
    }
    slot = dynamic_cast<Kind*>(&component);
    return slot != nullptr;
}

} // namespace

CanvasNode::CanvasNode(SceneObject& object) : isHidden(!object.activeSelf()) {
    if (isHidden) {
        return;
    }
    object.forEachComponent<Component>([this](Component& component) {
        if (!component.isActiveAndEnabled()) {
            isHidden = isHidden || dynamic_cast<Canvas*>(&component) != nullptr;
        } else if (!take(component, rectangle) && !take(component, graphic) &&
                   !take(component, group)) {
            take(component, mask);
        }
    });
    // Graphics and masks need a rectangle, so without one they are dropped; the group still
    // counts.
    if (rectangle == nullptr) {
        graphic = nullptr;
        mask = nullptr;
    }
}

} // namespace zel
