#pragma once

#include "zel/base/rect.h"
#include "zel/platform/animation/animation_target.h"
#include "zel/platform/scene/component.h"

#include <optional>

namespace zel {

class SavedFields;

/// Gives its object a rectangle that is anchored in the parent's, and places the object's
/// transform at the rectangle's pivot. Moving the transform moves the rectangle, too.
///
/// Anchors are fractions of the parent's rectangle and the pivot is a fraction of this one, both
/// from the lower left. Every change takes effect at once, in the rectangles below as well.
class RectTransform final : public Component, public AnimationTarget {
public:
    /// The object's rectangle, which is added when there is none.
    static RectTransform& of(SceneObject& object);

    /// In the object's local space, so the pivot is at the origin.
    [[nodiscard]] Rect rect() const;

    /// From the pivot's place within the anchors to the pivot.
    [[nodiscard]] Vector2 anchoredPosition() const;
    void anchoredPosition(Vector2 position);

    /// The size beyond the span of the anchors: the size itself when they meet.
    [[nodiscard]] Vector2 sizeDelta() const { return m_sizeDelta; }
    void sizeDelta(Vector2 size) { change(m_sizeDelta, size); }

    [[nodiscard]] Vector2 anchorMin() const { return m_anchorMin; }
    void anchorMin(Vector2 anchor) { change(m_anchorMin, anchor); }

    void anchorMax(Vector2 anchor) { change(m_anchorMax, anchor); }

    [[nodiscard]] Vector2 pivot() const { return m_pivot; }
    void pivot(Vector2 pivot) { change(m_pivot, pivot); }

    /// Covers the parent's rectangle from now on.
    void stretchOverParent();

    /// The smallest rectangle in the x-y plane of `space` that holds this one.
    [[nodiscard]] Rect boundsIn(const Transform& space) const;

    /// The smallest rectangle that holds the four corners, as `project` maps them from local space.
    [[nodiscard]] Rect boundsOf(const Delegate<Vector2(Vector3)>& project) const;

    void savedFields(SavedFields& fields);

    /// "anchoredPosition" and "sizeDelta".
    [[nodiscard]] Action<Vector4> animatedProperty(std::string_view name) override;

private:
    /// What the rectangle last worked out.
    struct Placement {
        Vector2 size{};
        Vector2 anchorPoint{};   ///< In the parent's local space.
        Vector2 localPosition{}; ///< When the transform's differs, someone has moved it since.
    };

    void awake() override;
    void onAncestryChanged(bool worldPositionStayed) override;

    void change(Vector2& setting, Vector2 value);
    void place(Vector2 anchoredPosition);
    void placeChildren();
    [[nodiscard]] Placement measure() const;

    Vector2 m_anchorMin{0.5F};
    Vector2 m_anchorMax{0.5F};
    Vector2 m_pivot{0.5F};
    Vector2 m_sizeDelta{100.0F};
    std::optional<Vector2> m_anchoredPosition; ///< None: wherever the transform is.
    std::optional<Placement> m_placement;
};

} // namespace zel
