/*
 * Keeps an object's transform in step with its anchors, pivot and size. Setters go through
 * `change` to `place`, which measures against the parent's rectangle, stores the result, moves the
 * transform and passes a new size on to the children. The stored placement also shows whether the
 * transform was moved from outside, in which case `anchoredPosition` follows the transform.
 */
#include "zel/platform/ui/rect_transform.h"

#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"

#include <glm/common.hpp>

namespace zel {

RectTransform& RectTransform::of(SceneObject& object) {
    const Ref<RectTransform> present = object.getComponent<RectTransform>();
    return present ? *present : *object.addComponent<RectTransform>();
}

Rect RectTransform::rect() const {
    // Before the first placement the size is measured afresh. With size (100, 40) and pivot (0.5,
    // 0), the corner is (-50, 0).
    const Vector2 size = m_placement ? m_placement->size : measure().size;
    const Vector2 corner = Vector2(0.0F) - size * m_pivot;
    return {corner.x, corner.y, size.x, size.y};
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector2 local(transform().localPosition());
    // The transform was moved since the last placement, so its position counts, not the stored
    // one.
    if (m_placement && local != m_placement->localPosition) {
        return local - m_placement->anchorPoint;
    }
    return m_anchoredPosition ? *m_anchoredPosition : local - measure().anchorPoint;
}

void RectTransform::anchoredPosition(Vector2 position) {
    // A rectangle that was never placed is placed even if the position is the same.
    if (!m_placement || position != anchoredPosition()) {
        place(position);
    }
}

void RectTransform::stretchOverParent() {
    // Set directly rather than through the setters, which would place the rectangle after each one
    // and keep its old position.
    m_anchorMin = Vector2(0.0F);
    m_anchorMax = Vector2(1.0F);
    m_sizeDelta = Vector2(0.0F);
    place({});
    placeChildren();
}

Rect RectTransform::boundsIn(const Transform& space) const {
    const Transform& own = transform();
    // The short way keeps the canvas's scale from rounding the result.
    if (own.parent().get() == &space) {
        return boundsOf([&](Vector3 corner) {
            return Vector2(own.localPosition() + own.localRotation() * (own.localScale() * corner));
        });
    }
    return boundsOf([&](Vector3 corner) {
        return Vector2(space.inverseTransformPoint(own.transformPoint(corner)));
    });
}

Rect RectTransform::boundsOf(const Delegate<Vector2(Vector3)>& project) const {
    const Rect area = rect();
    Vector2 min = project({area.min(), 0.0F});
    // Starts from a real corner, not from zero, which would stretch the bounds to the origin.
    Vector2 max = min;
    for (const Vector2 corner :
         {Vector2(area.xMax(), area.yMin()), Vector2(area.xMin(), area.yMax()), area.max()}) {
        const Vector2 point = project({corner, 0.0F});
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::fromCorners(min, max);
}

void RectTransform::savedFields(SavedFields& fields) {
    if (m_placement) {
        m_anchoredPosition = anchoredPosition(); // A clone starts where the transform has got to.
    }
    fields("anchorMin", m_anchorMin);
    fields("anchorMax", m_anchorMax);
    fields("pivot", m_pivot);
    fields("sizeDelta", m_sizeDelta);
    fields("anchoredPosition", m_anchoredPosition);
}

Action<Vector4> RectTransform::animatedProperty(std::string_view name) {
    if (name == "anchoredPosition") {
        return [this](Vector4 value) { anchoredPosition(Vector2(value)); };
    }
    if (name == "sizeDelta") {
        return [this](Vector4 value) { sizeDelta(Vector2(value)); };
    }
    return nullptr;
}

void RectTransform::awake() {
    // Uses the loaded position if there is one, or else where the transform already is.
    place(anchoredPosition());
}

void RectTransform::onAncestryChanged(bool worldPositionStayed) {
    // The transform kept its place in the world, so the position is taken anew from the new anchor
    // point: local 30 with the anchor point at 50 gives -20. Otherwise the anchored position is
    // kept and the transform moves.
    if (worldPositionStayed && m_placement) {
        const Vector2 anchorPoint = measure().anchorPoint;
        if (anchorPoint != m_placement->anchorPoint) {
            place(Vector2(transform().localPosition()) - anchorPoint);
            return;
        }
    }
    place(anchoredPosition());
}

void RectTransform::change(Vector2& setting, Vector2 value) {
    if (setting != value) {
        // Read before the setting changes, since a rectangle not yet placed may derive it from the
        // current anchors and pivot.
        const Vector2 position = anchoredPosition();
        setting = value;
        place(position);
        // A new pivot shifts the rectangle's corner without resizing it, and `place` alone would
        // then leave the children behind.
        placeChildren();
    }
}

void RectTransform::place(Vector2 anchoredPosition) {
    Placement placement = measure();
    placement.localPosition = placement.anchorPoint + anchoredPosition;
    const bool isResized = !m_placement || m_placement->size != placement.size;
    // Stored before the children are placed, because they read this rectangle's size through
    // `rect`.
    m_placement = placement;
    m_anchoredPosition = anchoredPosition;
    transform().localPosition({placement.localPosition, transform().localPosition().z});
    if (isResized) {
        placeChildren();
    }
}

void RectTransform::placeChildren() {
    // Reaches direct children only; each goes on to its own if its size changes.
    for (int index = 0; index < transform().childCount(); ++index) {
        if (const auto child =
                transform().child(index).sceneObject().getComponent<RectTransform>()) {
            child->place(child->anchoredPosition());
        }
    }
}

RectTransform::Placement RectTransform::measure() const {
    const Ref<Transform> parent = transform().parent();
    const auto frame = parent ? parent->sceneObject().getComponent<RectTransform>() : nullptr;
    // Without a rectangle on the parent the outer one is empty, so the size is `m_sizeDelta`
    // alone.
    const Rect outer = frame ? frame->rect() : Rect();
    const Vector2 span = m_anchorMax - m_anchorMin;
    // In a parent from -100 to 100, anchors 0.25 and 0.75 with a size delta of 10 give 200 * 0.5 +
    // 10 = 110; with pivot 0 the anchor point is -50.
    return {.size = outer.size() * span + m_sizeDelta,
            .anchorPoint = outer.min() + outer.size() * (m_anchorMin + span * m_pivot)};
}

} // namespace zel
