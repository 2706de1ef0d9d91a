/*
 * Fixes an effect's shape in the world once, then answers two questions about it: which area the
 * grid must search, and whether a given unit is hit. Boxes are prepared at construction, while the
 * other kinds are worked out from the stored position and heading at each call. The area and the
 * exact test must place a shape alike, or the grid would pass over units that the test would hit.
 */
#include "zel/battle/collision/shapes/placed_shape.h"

#include "zel/battle/collision/shapes/collision_utils.h"
#include "zel/services/log/log_util.h"

namespace zel {
namespace {

/// In world units. The grid and the exact tests round differently, by far less than this.
constexpr float kRoundingMargin = 1.0F / 64.0F;

// The second value is a full size, not a half. Ends that coincide give an empty box, which the
// margin later widens.
AABB boundsOfSegment(Vector2 from, Vector2 to) {
    return {(from + to) * 0.5F, {math::abs(to.x - from.x), math::abs(to.y - from.y)}};
}

AABB boundsOfBox(const OBB& box) {
    // Projecting onto the world's axes gives half the extent on each: a box of 4 by 2 turned by
    // 90° reaches about 1 and 2.
    const Vector2 reach{CollisionUtils::CalculateProjectedRadius(box, {1.0F, 0.0F}),
                        CollisionUtils::CalculateProjectedRadius(box, {0.0F, 1.0F})};
    return {box.Center, reach * 2.0F};
}

} // namespace

PlacedShape::PlacedShape(const CollideConfig& shape, Vector3 position, float heading,
                         const std::optional<Vector3>& oldPosition)
    : m_shape(shape), m_position(position), m_heading(heading), m_oldPosition(oldPosition) {
    // This stands in the body because the helpers read the members set above.
    if (shape.type == CollideType::Rectangle) {
        m_box = GetCenteredOBB();
    } else if (shape.type == CollideType::RectRay) {
        m_box = GetAffectOBB();
    }
}

OBB PlacedShape::GetCenteredOBB() const {
    return {origin(), m_shape.size, m_heading};
}

/// A rect-ray starts at its origin and reaches along the heading.
OBB PlacedShape::GetAffectOBB() const {
    OBB box = GetCenteredOBB();
    // Moves the centre forward by half the length, so the near side lies on the origin: a ray of
    // length 6 with heading 0 covers x from 0 to 6 there.
    box.Center += box.AxisX * box.HalfSize.x;
    return box;
}

AABB PlacedShape::bounds() const {
    AABB box = tightBounds();
    box.HalfSize += kRoundingMargin;
    return box;
}

AABB PlacedShape::tightBounds() const {
    switch (m_shape.type) {
    case CollideType::Point:
        // Spans the whole path from the old position, as the exact test sweeps it. Without an old
        // position both ends coincide.
        return boundsOfSegment(groundOf(m_oldPosition.value_or(m_position)) + m_shape.offset,
                               origin());
    case CollideType::Circle:
    // A sector takes the box of its full circle, which is larger than needed but holds it at any
    // heading.
    case CollideType::Sector:
        return {origin(), Vector2(m_shape.radius * 2.0F)};
    case CollideType::Ring:
        // A ring ignores the shape's offset, here as in its exact test.
        return {groundOf(m_position), Vector2(m_shape.radius * 2.0F)};
    case CollideType::Rectangle:
    case CollideType::RectRay:
        return boundsOfBox(m_box);
    case CollideType::Line: {
        // Shares `lineEnds` with the exact test, so the offset turns about the position in both.
        const auto [start, end] =
            CollisionUtils::lineEnds(m_heading, m_position, m_shape.offset, m_shape.length);
        return boundsOfSegment(groundOf(start), groundOf(end));
    }
    }
    return {origin(), Vector2{}};
}

bool PlacedShape::hits(Vector3 unitPosition, std::span<const CollideConfig> unitShapes) const {
    // Stops at the first shape hit; a unit without shapes is not hit.
    for (const CollideConfig& unitShape : unitShapes) {
        // A rect-ray skips this report.
        if (unitShape.type != CollideType::Rectangle && m_shape.type != CollideType::RectRay) {
            LogUtil::Assert(false, "被碰撞者只会是矩形", true);
        }
        if (CheckCollide(unitPosition, unitShape)) {
            return true;
        }
    }
    return false;
}

bool PlacedShape::CheckCollide(Vector3 unitPosition, const CollideConfig& unitShape) const {
    const Vector2 offset = unitShape.offset;
    const Vector2 size = unitShape.size;
    switch (m_shape.type) {
    case CollideType::Point:
        return CollisionUtils::CheckPointRectangle(m_position, m_shape.offset, unitPosition, offset,
                                                   size, m_oldPosition.has_value(),
                                                   m_oldPosition.value_or(m_position));
    case CollideType::Circle:
        return CollisionUtils::CheckCircleRectangle(
            worldOf(origin()), worldOf(groundOf(unitPosition) + offset), size, m_shape.radius);
    case CollideType::Rectangle:
    case CollideType::RectRay:
        // The unit's rectangle stays upright; just the effect's box is turned.
        return CollisionUtils::Check(m_box, AABB(groundOf(unitPosition) + offset, size));
    case CollideType::Sector:
        return CollisionUtils::CheckSectorRectangle(m_position, m_shape.offset, m_heading,
                                                    m_shape.angle, m_shape.sectorAngle,
                                                    m_shape.radius, unitPosition, offset, size);
    case CollideType::Ring:
        return CollisionUtils::CheckRingRectangle(m_position, m_shape.radius, unitPosition, offset,
                                                  size);
    case CollideType::Line:
        return CollisionUtils::CheckLineRectangle(m_heading, m_position, m_shape.offset,
                                                  m_shape.length, unitPosition, offset, size);
    }
    return false;
}

} // namespace zel
