/*
 * Decides whether an effect's shape touches a unit's upright rectangle, with one test for each
 * kind of shape. The tests mostly begin with a cheap rejection by extents, then look for a point
 * of one shape inside the other, and at last for crossing outlines. Both kinds of check are
 * needed, since a shape wholly inside another crosses no edge. Rectangles are kept in ground
 * coordinates, where the y of a `Vector2` stands for the world's z.
 */
#include "zel/battle/collision/shapes/collision_utils.h"

#include <algorithm>
#include <limits>

namespace zel {
namespace {

// So small that in practice just a rotation of zero falls below it.
constexpr float kNextToNothing = 8.0F * std::numeric_limits<float>::denorm_min();

/// A unit's rectangle, by its corners.
struct Body {
    Body(Vector3 position, Vector2 offset, Vector2 size)
        : min(groundOf(position) + offset - size * 0.5F),
          max(groundOf(position) + offset + size * 0.5F) {}

    // Includes the border, unlike `surrounds`.
    [[nodiscard]] bool covers(Vector3 point) const {
        return point.x >= min.x && point.x <= max.x && point.z >= min.y && point.z <= max.y;
    }

    [[nodiscard]] bool surrounds(Vector3 point) const {
        return point.x > min.x && point.x < max.x && point.z > min.y && point.z < max.y;
    }

    // True proves that the segment misses the rectangle, as its extents lie wholly to one side.
    // False proves nothing: a slanting segment can still pass a corner.
    [[nodiscard]] bool isBesideSegment(Vector3 from, Vector3 to) const {
        return std::max(from.x, to.x) < min.x || std::min(from.x, to.x) > max.x ||
               std::max(from.z, to.z) < min.y || std::min(from.z, to.z) > max.y;
    }

    Vector2 min;
    Vector2 max;
};

/// Anticlockwise corners.
struct Outline {
    // The height matters to the sector and ring tests, which measure distances in space. Crossings
    // of straight segments ignore it, so those callers leave it at 0.
    Outline(Vector2 min, Vector2 max, float height = 0.0F)
        : corners{worldOf(min, height), Vector3{max.x, height, min.y}, worldOf(max, height),
                  Vector3{min.x, height, max.y}} {}

    template <class Test>
    [[nodiscard]] bool anyCorner(Test test) const {
        return std::ranges::any_of(corners, test);
    }

    template <class Test>
    [[nodiscard]] bool anyEdge(Test test) const {
        return test(corners[0], corners[1]) || test(corners[1], corners[2]) ||
               test(corners[2], corners[3]) || test(corners[3], corners[0]);
    }

    // False for a segment that lies wholly inside, so callers test its ends separately.
    [[nodiscard]] bool isCrossedBy(Vector3 from, Vector3 to) const {
        return anyEdge([&](Vector3 start, Vector3 end) {
            return CollisionUtils::LineIntersectsLineXZ(from, to, start, end);
        });
    }

    std::array<Vector3, 4> corners;
};

Vector3 shifted(Vector3 position, Vector2 offset) {
    return {position.x + offset.x, position.y, position.z + offset.y};
}

Vector2 separation(Vector2 a, Vector2 b) {
    return {math::abs(a.x - b.x), math::abs(a.y - b.y)};
}

} // namespace

bool CollisionUtils::CheckPointRectangle(Vector3 pointWorldPos, Vector2 pointOffset,
                                         Vector3 rectWorldCenterPos, Vector2 rectOffset,
                                         Vector2 rectSize, bool hasOldPosition,
                                         Vector3 oldPointWorldPos) {
    const Body body(rectWorldCenterPos, rectOffset, rectSize);
    const Vector3 point = shifted(pointWorldPos, pointOffset);
    // The present position alone settles most of the contacts that last. The sweep below is for a
    // point that jumps over the rectangle between two positions, such as from x = −5 to 5 past one
    // that spans −1 to 1.
    if (body.covers(point)) {
        return true;
    }
    // The old position takes the same offset, so the path is the one of the shifted point.
    const Vector3 oldPoint = shifted(oldPointWorldPos, pointOffset);
    return hasOldPosition && !body.isBesideSegment(oldPoint, point) &&
           Outline(body.min, body.min + rectSize).isCrossedBy(oldPoint, point);
}

bool CollisionUtils::CheckCircleRectangle(Vector3 circleCenter, Vector3 rectCenter,
                                          Vector2 rectSize, float radius) {
    // Taking absolute distances folds the four corners into one, so a single corner has to be
    // tested.
    const Vector2 gap = separation(groundOf(circleCenter), groundOf(rectCenter));
    const Vector2 half = rectSize * 0.5F;
    if (gap.x > half.x + radius || gap.y > half.y + radius) {
        return false;
    }
    // Beside a flat side, the check above is already exact. Beyond both sides the corner's
    // distance decides: half sizes 2 and 1, radius 1 and a gap of (2.8, 1.8) pass the first check,
    // but 0.64 + 0.64 exceeds 1, so it is a miss.
    return gap.x <= half.x || gap.y <= half.y || math::sqrMagnitude(gap - half) <= radius * radius;
}

bool CollisionUtils::CheckSectorRectangle(Vector3 affectPosition, Vector2 affectOffset,
                                          float affectAngle, float centerAngle, float sectorAngle,
                                          float affectRadius, Vector3 attributerPosition,
                                          Vector2 attributerOffset, Vector2 attributerSize) {
    const Body body(attributerPosition, attributerOffset, attributerSize);
    const Vector3 apex = shifted(affectPosition, affectOffset);
    const Vector2 far = body.min + attributerSize;
    // Compares with the square around the full circle, whatever the sector's angle. The
    // comparisons are strict, so merely touching that square is no hit.
    const bool isInReach = body.min.y < apex.z + affectRadius && far.y > apex.z - affectRadius &&
                           body.min.x < apex.x + affectRadius && far.x > apex.x - affectRadius;
    if (!isInReach) {
        return false;
    }

    // The sum is not brought back into one turn. The sine and cosine do not mind, but the angle
    // test compares it with angles in [0, 360].
    const float heading = affectAngle + centerAngle;
    math::SinCos turn;
    FastLUTSinCos(heading * LUT_DEG_TO_RAD, turn.sin, turn.cos);
    const Vector3 axis{turn.cos * affectRadius, 0.0F, turn.sin * affectRadius};
    // The two ends of the arc, reached by turning the middle line half the sector's angle each
    // way. Together with the apex they bound the straight sides.
    const Vector3 rightEnd = apex + RotatePointXZ(axis, Vector3{}, -sectorAngle / 2.0F);
    const Vector3 leftEnd = apex + RotatePointXZ(axis, Vector3{}, sectorAngle / 2.0F);
    // Catches a rectangle that holds one of these points strictly inside. A small sector that lies
    // wholly within the unit would cross no edge and contain no corner.
    if (body.surrounds(apex) || body.surrounds(rightEnd) || body.surrounds(leftEnd)) {
        return true;
    }

    const auto isInSector = [&](Vector3 corner) {
        return IsPointInSectorXZ(corner, apex, affectRadius, heading, sectorAngle);
    };
    const auto crossesSide = [&](Vector3 from, Vector3 to) {
        return LineIntersectsLineXZ(from, to, apex, rightEnd) ||
               LineIntersectsLineXZ(from, to, apex, leftEnd);
    };
    const auto crossesArc = [&](Vector3 from, Vector3 to) {
        return LineIntersectsSectorXZ(from, to, apex, affectRadius, heading, sectorAngle);
    };
    const Outline outline(body.min, body.max, attributerPosition.y);
    // A corner in the sector covers a unit lying wholly inside it. The sides and the arc cover a
    // rectangle that cuts through with its corners all outside.
    return outline.anyCorner(isInSector) || outline.anyEdge(crossesSide) ||
           outline.anyEdge(crossesArc);
}

// The ring is just the circle's line: a unit wholly inside it is not hit.
bool CollisionUtils::CheckRingRectangle(Vector3 affectPosition, float affectRadius,
                                        Vector3 attributerPosition, Vector2 attributerOffset,
                                        Vector2 attributerSize) {
    const Vector2 gap =
        separation(groundOf(affectPosition), groundOf(attributerPosition) + attributerOffset);
    const Vector2 half = attributerSize * 0.5F;
    if (gap.x > half.x + affectRadius || gap.y > half.y + affectRadius) {
        return false;
    }

    const auto crossesRing = [&](Vector3 from, Vector3 to) {
        return LineIntersectsCircleXZ(from, to, affectPosition, affectRadius);
    };
    // Accepts a corner that lies almost on the circle, where rounding may make the crossing test
    // miss it. The difference in height counts in this distance.
    const auto isOnRing = [&](Vector3 corner) {
        return math::approximately(affectRadius * affectRadius,
                                   math::sqrMagnitude(corner - affectPosition));
    };
    const Body body(attributerPosition, attributerOffset, attributerSize);
    const Outline outline(body.min, body.max, attributerPosition.y);
    // The rectangle contains the whole circle, so their lines need not cross. With half sizes of
    // 5, a radius of 3 and a gap of (1, 1), 4 ≤ 5 holds on both axes.
    const bool holdsRing = gap.x + affectRadius <= half.x && gap.y + affectRadius <= half.y;
    return holdsRing || outline.anyEdge(crossesRing) || outline.anyCorner(isOnRing);
}

bool CollisionUtils::CheckLineRectangle(float affectRotation, Vector3 affectPosition,
                                        Vector2 affectOffset, float affectLength,
                                        Vector3 attributerPosition, Vector2 attributerOffset,
                                        Vector2 attributerSize) {
    const auto [start, end] = lineEnds(affectRotation, affectPosition, affectOffset, affectLength);
    const Body body(attributerPosition, attributerOffset, attributerSize);
    if (body.isBesideSegment(start, end)) {
        return false;
    }
    // The ends catch a line that lies inside the rectangle, the crossings one that passes right
    // through it.
    return body.covers(start) || body.covers(end) ||
           Outline(body.min, body.max).isCrossedBy(start, end);
}

// Both ends turn about `position` and not about the line's start, so the offset turns too. With
// offset (1, 0), length 3 and a rotation of 90°, the line runs from about (0, 1) to (0, 4)
// relative to the position.
std::array<Vector3, 2> CollisionUtils::lineEnds(float rotation, Vector3 position, Vector2 offset,
                                                float length) {
    const Vector3 start = shifted(position, offset);
    const Vector3 end{start.x + length, start.y, start.z};
    // Without a rotation the ends are returned as they are, which spares them the rounding of a
    // trip to the pivot and back.
    if (math::abs(rotation) < kNextToNothing) {
        return {start, end};
    }
    return {RotatePointXZ(start, position, rotation), RotatePointXZ(end, position, rotation)};
}

} // namespace zel
