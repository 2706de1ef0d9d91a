/*
 * Holds the exact overlap and crossing tests on which the unit tests are built. Boxes are compared
 * by projecting them onto axes, segments by solving for the fraction along each at which they
 * meet, and polygons by counting crossed edges. Points in space are reduced to x and z for the
 * crossing tests. Touching counts as contact for boxes and for the ends of segments.
 */
#include "zel/battle/collision/shapes/collision_utils.h"

#include <algorithm>

namespace zel {
namespace {

bool isOnSegment(float fraction) {
    return fraction >= 0.0F && fraction <= 1.0F;
}

// Zero for parallel vectors, positive if b lies anticlockwise of a.
float cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

bool liesOnEdge(Vector2 point, Vector2 from, Vector2 to) {
    // A zero cross product puts the point on the edge's line, with no tolerance. The dot product
    // then tells whether it lies between the ends: from x = 1, ends at 0 and 3 give −1 · 2 = −2,
    // so it does.
    return cross(from - point, to - point) == 0.0F && math::dot(from - point, to - point) <= 0.0F;
}

} // namespace

bool CollisionUtils::Check(const AABB& a, const AABB& b) {
    return math::abs(a.Center.x - b.Center.x) <= a.HalfSize.x + b.HalfSize.x &&
           math::abs(a.Center.y - b.Center.y) <= a.HalfSize.y + b.HalfSize.y;
}

bool CollisionUtils::Check(const OBB& obb, const AABB& aabb) {
    return Check(obb, OBB(aabb));
}

bool CollisionUtils::Check(const OBB& obbA, const OBB& obbB) {
    // Two boxes are apart exactly when their shadows are apart on a side direction of one of them,
    // so these four axes decide it.
    const auto separates = [&](Vector2 axis) { return IsSeparatedOnAxis(obbA, obbB, axis); };
    return !separates(obbA.AxisX) && !separates(obbA.AxisY) && !separates(obbB.AxisX) &&
           !separates(obbB.AxisY);
}

bool CollisionUtils::IsSeparatedOnAxis(const OBB& a, const OBB& b, Vector2 axis) {
    return math::abs(math::dot(axis, a.Center - b.Center)) >
           CalculateProjectedRadius(a, axis) + CalculateProjectedRadius(b, axis);
}

float CollisionUtils::CalculateProjectedRadius(const OBB& obb, Vector2 axis) {
    // Half the length of the box's shadow on the axis, if the axis has length 1. A square with
    // half sides of 1, turned by 45°, gives about 0.71 + 0.71 = 1.41.
    return obb.HalfSize.x * math::abs(math::dot(axis, obb.AxisX)) +
           obb.HalfSize.y * math::abs(math::dot(axis, obb.AxisY));
}

bool CollisionUtils::LineIntersectsLineXZ(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4) {
    const Vector2 first = groundOf(p2 - p1);
    const Vector2 second = groundOf(p4 - p3);
    const Vector2 gap = groundOf(p1 - p3);
    // Zero for parallel segments, which count as not crossing even where they overlap. For (0,
    // 0)–(4, 0) and (1, −1)–(1, 1) it is 8, and the fractions are 2 / 8 and 4 / 8, so they cross.
    const float denominator = cross(first, second);
    return denominator != 0.0F && isOnSegment(cross(second, gap) / denominator) &&
           isOnSegment(cross(first, gap) / denominator);
}

CollisionUtils::Crossings CollisionUtils::GetLineCircleIntersectPointsXZ(Vector3 p1, Vector3 p2,
                                                                         Vector3 center,
                                                                         float radius) {
    const Vector2 along = groundOf(p2 - p1);
    const Vector2 fromCenter = groundOf(p1 - center);
    const float a = math::sqrMagnitude(along);
    const float b = 2.0F * math::dot(fromCenter, along);
    const float c = math::sqrMagnitude(fromCenter) - radius * radius;
    // Solves for the fractions of the segment at distance `radius` from the centre. From x = −2 to
    // 2 past a circle of radius 1, a = 16, b = −16 and c = 3 give 64, hence fractions 0.25 and
    // 0.75.
    const float discriminant = b * b - 4.0F * a * c;

    Crossings crossings;
    // A segment without length on the ground has a = 0 and must leave before the division.
    if (discriminant < 0.0F || a == 0.0F) {
        return crossings;
    }
    const float root = FastSqrt(discriminant);
    // The nearer crossing to `p1` comes first. A tangent has a root of 0 and can yield the same
    // point twice.
    for (const float fraction : {(-b - root) / (2.0F * a), (-b + root) / (2.0F * a)}) {
        if (isOnSegment(fraction)) {
            crossings.points[crossings.count++] = math::lerpUnclamped(p1, p2, fraction);
        }
    }
    return crossings;
}

bool CollisionUtils::LineIntersectsCircleXZ(Vector3 p1, Vector3 p2, Vector3 center, float radius) {
    // A segment wholly inside the circle does not cross it and gives false.
    return GetLineCircleIntersectPointsXZ(p1, p2, center, radius).count > 0;
}

bool CollisionUtils::LineIntersectsSectorXZ(Vector3 p1, Vector3 p2, Vector3 center, float radius,
                                            float centerAngle, float sectorAngle) {
    // Tests the arc alone; the two straight sides are left to the caller.
    return std::ranges::any_of(
        GetLineCircleIntersectPointsXZ(p1, p2, center, radius),
        [&](Vector3 point) { return IsPointInAngleXZ(point, center, centerAngle, sectorAngle); });
}

bool CollisionUtils::IsPointInPolygonXZ(Vector3 point, std::span<const Vector3> polygon) {
    bool isInside = false;
    Vector3 previous = polygon.empty() ? point : polygon.back();
    for (const Vector3 vertex : polygon) {
        // One end counts as above and the other as not, so a vertex shared by two edges is not
        // counted twice. It also rules out level edges, which would divide by zero below.
        const bool straddles = (point.z < previous.z) != (point.z < vertex.z);
        if (straddles && point.x < vertex.x + (point.z - vertex.z) * (previous.x - vertex.x) /
                                                  (previous.z - vertex.z)) {
            isInside = !isInside;
        }
        previous = vertex;
    }
    return isInside;
}

bool CollisionUtils::IsPointInPolygon(Vector3 point, std::span<const Vector3, 4> polygon) {
    // Edges come first because counting crossings takes in some boundary points and leaves out
    // others. Here the whole boundary belongs to the polygon.
    Vector3 previous = polygon.back();
    for (const Vector3 vertex : polygon) {
        if (liesOnEdge(groundOf(point), groundOf(previous), groundOf(vertex))) {
            return true;
        }
        previous = vertex;
    }
    return IsPointInPolygonXZ(point, polygon);
}

} // namespace zel
