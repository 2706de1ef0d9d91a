/*
 * Places a group's children whenever the canvases are about to render. `arrange` gathers the
 * active children that have a rectangle and hands them, with the padded room, to the derived
 * class's `placeChildren`, which calls `put` for each. Coordinates run downwards until `put` turns
 * them round.
 */
#include "zel/platform/ui/layout/layout_group.h"

#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/ui/canvas.h"
#include "zel/platform/ui/rect_transform.h"

namespace zel {

void RectOffset::savedFields(SavedFields& fields) {
    fields("left", left);
    fields("right", right);
    fields("top", top);
    fields("bottom", bottom);
}

void LayoutGroup::arrange() {
    m_children.clear();
    for (int index = 0; index < transform().childCount(); ++index) {
        SceneObject& child = transform().child(index).sceneObject();
        if (const auto rectangle =
                child.activeSelf() ? child.getComponent<RectTransform>() : nullptr) {
            m_children.push_back(rectangle.get());
        }
    }
    // Derived classes may rely on getting at least one child.
    if (!m_children.empty()) {
        const Vector2 size = RectTransform::of(sceneObject()).rect().size();
        placeChildren(m_children, Rect::fromCorners(Vector2(padding.left, padding.top),
                                                    size - Vector2(padding.right, padding.bottom)));
    }
}

void LayoutGroup::savedFields(SavedFields& fields) {
    fields("padding", padding);
    fields("childAlignment", childAlignment);
}

void LayoutGroup::put(RectTransform& child, Vector2 upperLeft, Vector2 size) {
    constexpr Vector2 kUpperLeft(0.0F, 1.0F);
    child.anchorMin(kUpperLeft);
    child.anchorMax(kUpperLeft);
    // The anchors meet by now, so this is the child's whole size.
    child.sizeDelta(size);
    // From corner to pivot: a child of (100, 40) with a central pivot, put at (10, 20), gets (60,
    // -40).
    child.anchoredPosition(Vector2(upperLeft.x, -upperLeft.y) +
                           size * (child.pivot() - kUpperLeft));
}

void LayoutGroup::onEnable() {
    // Adds the rectangle if the object has none.
    RectTransform::of(sceneObject());
    Canvas::willRenderCanvases().add({this, &LayoutGroup::arrange});
}

void LayoutGroup::onDisable() {
    Canvas::willRenderCanvases().remove({this, &LayoutGroup::arrange});
}

} // namespace zel
