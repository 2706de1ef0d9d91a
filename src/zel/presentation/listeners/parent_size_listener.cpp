/*
 * Polls the parent's rectangle and writes a share of it into the object's `sizeDelta` when its
 * size has changed. The comparison starts from the rectangle taken in `rememberParent`; without
 * one to follow, `update` does nothing.
 */
#include "zel/presentation/listeners/parent_size_listener.h"

#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/ui/rect_transform.h"

namespace zel {

void ParentSizeListener::savedFields(SavedFields& fields) {
    fields("widthPercent", widthPercent);
    fields("heightPercent", heightPercent);
}

void ParentSizeListener::update() {
    if (!m_parent || (widthPercent == 0.0F && heightPercent == 0.0F)) {
        return;
    }
    const Rect parent = m_parent->rect();
    // The new rectangle is stored in the same step, and only sizes are compared, so a parent that
    // merely moves changes nothing.
    if (std::exchange(m_parentRect, parent).size() == parent.size()) {
        return;
    }
    RectTransform& own = RectTransform::of(sceneObject());
    // With shares of 0.5 and 0 and a parent of 800 by 600, x becomes 400 and y stays.
    own.sizeDelta({widthPercent != 0.0F ? widthPercent * parent.width : own.sizeDelta().x,
                   heightPercent != 0.0F ? heightPercent * parent.height : own.sizeDelta().y});
}

/// A template is enabled at the root before it is given its parent, so there may be none yet.
void ParentSizeListener::rememberParent() {
    const Ref<Transform> parent = transform().parent();
    m_parent = parent ? parent->sceneObject().getComponent<RectTransform>() : nullptr;
    m_parentRect = m_parent ? m_parent->rect() : Rect();
}

} // namespace zel
