/*
 * Moves a content rectangle along with a dragging pointer and, after the release, lets it glide on
 * or spring back. The drag handlers keep one drag in `m_drag` and place the content from where
 * that drag began. `lateUpdate` measures the speed during the drag and hands over to `coast` once
 * it has ended. Both paths ask `gapAfter` how much of the view would be left uncovered, and that
 * rests on `contentBounds`; these two need `content` to be set, so their callers test it first.
 */
#include "zel/platform/ui/controls/scroll_rect.h"

#include "zel/platform/engine/time.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/ui/canvas.h"
#include "zel/platform/ui/rect_transform.h"

#include <glm/common.hpp>

#include <algorithm>

namespace zel {
namespace {

constexpr float kLeastSpeed = 1.0F;
constexpr float kLeastGap = 0.001F;

/// A gap this small closes at once, where a spring would take for ever.
constexpr float kSnapGap = 0.05F;
constexpr float kVelocitySmoothingPerSecond = 10.0F;
constexpr float kStretchGive = 0.55F;

/// How far content follows a pointer that is `overshoot` past its end: never a whole view.
float stretchFor(float overshoot, float viewSize) {
    const float pull = math::abs(overshoot) * kStretchGive;
    // An overshoot of 100 in a view of 200 gives a pull of 55 and a stretch of 55 * 200 / 255,
    // about 43. Testing the pull also avoids 0 / 0 in a view without size.
    return pull > 0.0F ? math::sign(overshoot) * pull * viewSize / (pull + viewSize) : 0.0F;
}

/// One step of a critically damped spring across `gap`. Gives the distance covered.
float springStep(float gap, float& velocity, float springSeconds, float seconds) {
    const float rate = 2.0F / std::max(springSeconds, 0.0001F);
    const float decay = math::exp(-rate * seconds);
    // With 0.1 for `springSeconds` the rate is 20: from rest, a gap of 10 over 0.02 seconds gives
    // a drift of -4, a step of about 0.62 and a velocity of about 54.
    const float drift = (velocity - rate * gap) * seconds;
    velocity = (velocity - rate * drift) * decay;
    const float step = gap + (drift - gap) * decay;
    // Reaching or passing the target ends the motion there. The division needs a gap other than 0,
    // which `coast` ensures.
    if (step / gap >= 1.0F || math::abs(gap - step) < kSnapGap) {
        velocity = 0.0F;
        return gap;
    }
    return step;
}

} // namespace

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    const std::optional<Vector2> pointer = pointerInView(event);
    if (content && pointer) {
        // Gliding does not update `m_lastPosition`, so without this the first speed measured would
        // include older movement.
        m_lastPosition = content->anchoredPosition();
        m_drag = Drag{event.pointerId, *pointer, m_lastPosition};
        m_velocity = {};
    }
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    const std::optional<Vector2> pointer = pointerInView(event);
    if (!content || !pointer || !m_drag || m_drag->pointerId != event.pointerId) {
        return;
    }
    // Working from the start of the drag, not from the last event, keeps the stretch from
    // compounding.
    const Vector2 wanted = m_drag->contentStart + (*pointer - m_drag->pointerStart);
    const Vector2 gap = gapAfter(wanted - content->anchoredPosition());
    Vector2 position = wanted + gap;
    if (movementType == ScrollMovement::Elastic) {
        const Rect area = view().rect();
        // A `gap` of -100 in a view 200 wide leaves the content about 43 past its end instead of
        // 100.
        position -= Vector2(stretchFor(gap.x, area.width), stretchFor(gap.y, area.height));
    }
    moveContentTo(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& event) {
    if (m_drag && m_drag->pointerId == event.pointerId) {
        // The velocity stays, for `coast` to use from the next `lateUpdate` on.
        m_drag.reset();
    }
}

void ScrollRect::savedFields(SavedFields& fields) {
    fields("content", content);
    fields("viewport", viewport);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("movementType", movementType);
    fields("elasticity", elasticity);
    fields("inertia", inertia);
    fields("decelerationRate", decelerationRate);
    // `coast` raises the rate to a fractional power: above 1 a glide would gain speed, and below 0
    // the result would not be a number.
    fields.expect(decelerationRate >= 0.0F && decelerationRate <= 1.0F,
                  "decelerationRate must lie in [0, 1]");
}

void ScrollRect::lateUpdate() {
    const float seconds = Time::unscaledDeltaTime();
    if (!content || seconds <= 0.0F) {
        return;
    }
    if (!m_drag) {
        coast(seconds);
    } else if (inertia) {
        const Vector2 position = content->anchoredPosition();
        const Vector2 speed = (position - std::exchange(m_lastPosition, position)) / seconds;
        // A frame of 0.02 seconds takes over a fifth of the new speed, so holding still before the
        // release lets the glide fade.
        m_velocity = math::lerp(m_velocity, speed, seconds * kVelocitySmoothingPerSecond);
    }
}

void ScrollRect::onDisable() {
    m_drag.reset();
    m_velocity = {};
}

void ScrollRect::coast(float seconds) {
    const Vector2 gap = gapAfter({});
    if (gap == Vector2(0.0F) && m_velocity == Vector2(0.0F)) {
        return;
    }
    Vector2 step{};
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = m_velocity[axis];
        if (movementType == ScrollMovement::Elastic && gap[axis] != 0.0F) {
            step[axis] = springStep(gap[axis], speed, elasticity, seconds);
        } else {
            speed *= math::pow(decelerationRate, seconds);
            speed = math::abs(speed) < kLeastSpeed ? 0.0F : speed;
            step[axis] = speed * seconds;
        }
    }
    if (movementType == ScrollMovement::Clamped) {
        // This includes a gap that was there before the step, so clamped content returns to its
        // end at once and loses its speed on that axis.
        const Vector2 overshoot = gapAfter(step);
        step += overshoot;
        m_velocity *= Vector2(overshoot.x == 0.0F, overshoot.y == 0.0F);
    }
    moveContentTo(content->anchoredPosition() + step);
}

float ScrollRect::normalizedPosition(int axis) const {
    if (!content) {
        return 0.0F;
    }
    const Rect bounds = contentBounds();
    const Rect area = view().rect();
    const float hidden = bounds.size()[axis] - area.size()[axis];
    // A view from 0 to 100 over content from -50 to 250 hides 200 and gives 50 / 200 = 0.25.
    return hidden > kLeastGap ? (area.min()[axis] - bounds.min()[axis]) / hidden : 0.0F;
}

void ScrollRect::normalizedPosition(int axis, float position) {
    if (!content) {
        return;
    }
    const Rect bounds = contentBounds();
    const Rect area = view().rect();
    const float hidden = bounds.size()[axis] - area.size()[axis];
    Vector2 anchored = content->anchoredPosition();
    anchored[axis] += area.min()[axis] - position * hidden - bounds.min()[axis];
    content->anchoredPosition(anchored);
    m_velocity[axis] = 0.0F;
    // Keeps a running drag from measuring this jump as speed.
    m_lastPosition[axis] = anchored[axis];
}

RectTransform& ScrollRect::view() const {
    return viewport ? *viewport : RectTransform::of(sceneObject());
}

std::optional<Vector2> ScrollRect::pointerInView(const PointerEventData& event) const {
    const Ref<Canvas> canvas = Canvas::holding(sceneObject());
    return canvas ? canvas->rootCanvas().screenToLocal(view().transform(), event.position)
                  : std::nullopt;
}

Rect ScrollRect::contentBounds() const {
    const Rect bounds = content->boundsIn(view().transform());
    const Vector2 lack = glm::max(view().rect().size() - bounds.size(), Vector2(0.0F));
    // The pivot shares out the missing size: content 60 wide in a view of 100 gets 20 on either
    // side at pivot 0.5, but all 40 on the right at pivot 0.
    const Vector2 min = bounds.min() - lack * content->pivot();
    return Rect::fromCorners(min, min + bounds.size() + lack);
}

Vector2 ScrollRect::gapAfter(Vector2 shift) const {
    const Rect bounds = contentBounds();
    const Rect area = view().rect();
    // As the bounds are at least as large as the view, only one end can be uncovered, rounding
    // aside. Content from 0 to 300 shifted by 20 in a view from 0 to 100 gives -20.
    const Vector2 gap = glm::min(area.min() - (bounds.min() + shift), Vector2(0.0F)) +
                        glm::max(area.max() - (bounds.max() + shift), Vector2(0.0F));
    return {horizontal && math::abs(gap.x) > kLeastGap ? gap.x : 0.0F,
            vertical && math::abs(gap.y) > kLeastGap ? gap.y : 0.0F};
}

void ScrollRect::moveContentTo(Vector2 position) {
    const Vector2 present = content->anchoredPosition();
    content->anchoredPosition(
        {horizontal ? position.x : present.x, vertical ? position.y : present.y});
}

} // namespace zel
