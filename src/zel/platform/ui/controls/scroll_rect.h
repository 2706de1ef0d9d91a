#pragma once

#include "zel/base/enum.h"
#include "zel/base/rect.h"
#include "zel/platform/scene/component.h"
#include "zel/platform/ui/events/pointer_handlers.h"
#include "zel/platform/ui/fwd.h"

#include <optional>

namespace zel {

class SavedFields;

/// Whether content that is dragged past its end stretches and springs back, or stops there.
ZEL_ENUM(ScrollMovement, Elastic, Clamped);

/// Lets the pointer drag `content` about behind a view, and lets it glide on afterwards.
/// It does not clip: that is for a `Mask` on the view.
class ScrollRect final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    /// 0 shows the content's left end and 1 its right end; 0 when it all fits. Setting it stops
    /// the glide along that axis.
    [[nodiscard]] float horizontalNormalizedPosition() const { return normalizedPosition(0); }
    void horizontalNormalizedPosition(float position) { normalizedPosition(0, position); }

    /// 0 shows the content's lower end and 1 its upper end.
    [[nodiscard]] float verticalNormalizedPosition() const { return normalizedPosition(1); }
    void verticalNormalizedPosition(float position) { normalizedPosition(1, position); }

    /// In the view's units per second.
    [[nodiscard]] Vector2 velocity() const { return m_velocity; }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void savedFields(SavedFields& fields);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport; ///< Without one, the view is the object's own rectangle.
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1F; ///< About the seconds that springing back takes.
    bool inertia = true;
    float decelerationRate = 0.135F; ///< The share of its speed that a glide keeps for a second.

private:
    struct Drag {
        int pointerId = 0;
        Vector2 pointerStart{}; ///< In the view's space.
        Vector2 contentStart{};
    };

    void lateUpdate() override;
    void onDisable() override;

    [[nodiscard]] float normalizedPosition(int axis) const;
    void normalizedPosition(int axis, float position);

    [[nodiscard]] RectTransform& view() const;
    [[nodiscard]] std::optional<Vector2> pointerInView(const PointerEventData& event) const;

    /// In the view's space, and widened to the view's size where it is smaller.
    [[nodiscard]] Rect contentBounds() const;

    /// The move that would leave no gap in the view, were the content first moved by `shift`.
    [[nodiscard]] Vector2 gapAfter(Vector2 shift) const;

    /// Moves the content along the axes that scroll.
    void moveContentTo(Vector2 position);
    void coast(float seconds);

    std::optional<Drag> m_drag;
    Vector2 m_velocity{};
    Vector2 m_lastPosition{};
};

} // namespace zel
