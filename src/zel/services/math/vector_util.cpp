/*
 * Converts between headings and directions and tests rays against segments and rectangles, reading
 * x and z as the ground. There are two rectangle tests: one tries the four edges in turn, the
 * other narrows a range of ray parameters axis by axis. Heights play no part, except in the length
 * used by `getVector2Angle`.
 */
#include "zel/services/math/vector_util.h"

#include <algorithm>
#include <limits>

namespace zel {
namespace {

constexpr float kFullTurn = 360.0F;
constexpr float kHalfTurn = 180.0F;
constexpr float kLeastHeadingDistance = 0.001F;
// About 1.1e-44, so practically only an exact zero counts as parallel, and very short edges are
// still tested.
constexpr float kLeastCrossProduct = 8.0F * std::numeric_limits<float>::denorm_min();

} // namespace

float VectorUtil::getVector2Angle(Vector3 pt) {
    if (math::approximately(pt, Vector3(0.0F))) {
        return 0.0F;
    }
    // The arc cosine gives only 0 to 180, so the sign of z picks the side: (0, 0, -1) gives 90,
    // then -90, and finally 270.
    const float toAxis = math::acos(pt.x / math::magnitude(pt)) * math::kRadToDeg;
    const float angle = pt.z < 0.0F ? -toAxis : toAxis;
    return angle < 0.0F ? angle + kFullTurn : angle;
}

Vector2 VectorUtil::angleToVector2(float angle) {
    const float radians = angle * math::kDegToRad;
    return {math::cos(radians), math::sin(radians)};
}

Vector3 VectorUtil::angleToVector3(float angle) {
    const Vector2 direction = angleToVector2(angle);
    return {direction.x, 0.0F, direction.y};
}

// Multiplies the two as complex numbers, which keeps the length: 90 degrees turn (1, 0) into (0,
// 1).
Vector2 VectorUtil::rotateVector2(Vector2 vector, float angle) {
    const Vector2 turn = angleToVector2(angle);
    return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

float VectorUtil::getAngle(Vector3 pt1, Vector3 pt2) {
    if (getDistanceXZ(pt1, pt2) < kLeastHeadingDistance) {
        return 0.0F;
    }
    // `atan2` gives -180 to 180, so one step is enough: a target straight along -z gives -90 and
    // then 270.
    return angleF2Z(math::atan2(pt2.z - pt1.z, pt2.x - pt1.x) * math::kRadToDeg);
}

// 360 stays 360, and -450 becomes only -90.
float VectorUtil::angleF2Z(float angle) {
    if (angle < 0.0F) {
        return angle + kFullTurn;
    }
    return angle > kFullTurn ? angle - kFullTurn : angle;
}

// The single correction suffices when both angles lie in [0, 360]. From 350 to 10 the raw turn is
// -340, corrected to 20: a limit of 5 gives 355, and a limit of 30 gives 370. A turn of exactly
// 180 keeps its sign. The limit must not be negative.
float VectorUtil::getRotaAngle(float angle1, float angle2, float maxChange) {
    float turn = angle2 - angle1;
    if (turn < -kHalfTurn) {
        turn += kFullTurn;
    } else if (turn > kHalfTurn) {
        turn -= kFullTurn;
    }
    if (math::abs(turn) > maxChange) {
        return turn > 0.0F ? angle1 + maxChange : angle1 - maxChange;
    }
    return angle1 + turn;
}

float VectorUtil::getDistanceXZ(Vector3 pt1, Vector3 pt2) {
    return math::distance(Vector2(pt1.x, pt1.z), Vector2(pt2.x, pt2.z));
}

bool VectorUtil::isAngleEqual(Vector3 vector1, Vector3 vector2, float tolerance) {
    const float gap = math::abs(getVector2Angle(vector1) - getVector2Angle(vector2));
    // The second test joins the ends of the circle: 359.995 and 0.003 differ by 359.992, which is
    // 0.008 short of a full turn.
    return gap < tolerance || math::abs(gap - kFullTurn) < tolerance;
}

// A ray that starts inside still hits, through the edge where it leaves. A vertical ray has no
// direction on the ground and misses here, though `IsRayHitXZ` accepts it above the rectangle.
bool VectorUtil::isRayHit(const Ray& ray, const Rect& rect) {
    const Vector3 nearLeft(rect.xMin(), 0.0F, rect.yMin());
    const Vector3 nearRight(rect.xMax(), 0.0F, rect.yMin());
    const Vector3 farRight(rect.xMax(), 0.0F, rect.yMax());
    const Vector3 farLeft(rect.xMin(), 0.0F, rect.yMax());
    return IsRayIntersectingLine(ray, nearLeft, nearRight) ||
           IsRayIntersectingLine(ray, nearRight, farRight) ||
           IsRayIntersectingLine(ray, farRight, farLeft) ||
           IsRayIntersectingLine(ray, farLeft, nearLeft);
}

bool VectorUtil::IsRayIntersectingLine(const Ray& ray, Vector3 p1, Vector3 p2) {
    const Vector3 edge = p2 - p1;
    const Vector3 offset = ray.origin - p1;
    const float cross = edge.x * ray.direction.z - edge.z * ray.direction.x;
    if (math::abs(cross) < kLeastCrossProduct) {
        return false;
    }
    // Solves for the crossing as fractions of the edge and of the direction. For an edge from (0,
    // 0, 0) to (4, 0, 0) and a ray from (1, 0, -2) along +z, `cross` is 4, `alongEdge` 0.25 and
    // `alongRay` 2, a hit.
    const float inverse = 1.0F / cross;
    const float alongEdge = (offset.x * ray.direction.z - offset.z * ray.direction.x) * inverse;
    const float alongRay = (edge.z * offset.x - edge.x * offset.z) * inverse;
    return alongEdge >= 0.0F && alongEdge <= 1.0F && alongRay >= 0.0F;
}

bool VectorUtil::IsRayHitXZ(const Ray& ray, const Rect& rect, float eps) {
    // Starting at 0 cuts off what lies behind the origin. The second call narrows the range left
    // by the first, so both must share these variables.
    float tMin = 0.0F;
    float tMax = std::numeric_limits<float>::infinity();
    return Slab(ray.origin.x, ray.direction.x, rect.xMin(), rect.xMax(), tMin, tMax, eps) &&
           Slab(ray.origin.z, ray.direction.z, rect.yMin(), rect.yMax(), tMin, tMax, eps) &&
           tMax >= 0.0F;
}

bool VectorUtil::Slab(float o, float d, float min, float max, float& tMin, float& tMax, float eps) {
    // A ray parallel to the bounds is either between them throughout or never, so the range stays
    // untouched.
    if (math::abs(d) < eps) {
        return min <= o && o <= max;
    }
    const float inverse = 1.0F / d;
    const float atMin = (min - o) * inverse;
    const float atMax = (max - o) * inverse;
    // A negative direction swaps the two crossings: from 5 with direction -1, the bounds 0 and 4
    // give 5 and 1, hence the range 1 to 5.
    tMin = std::max(tMin, std::min(atMin, atMax));
    tMax = std::min(tMax, std::max(atMin, atMax));
    return tMin <= tMax;
}

bool VectorUtil::TryGetNormalizedForwardXZ(const Ray& ray, float& fx, float& fz, float eps) {
    const Vector2 forward(ray.direction.x, ray.direction.z);
    const float lengthSqr = math::sqrMagnitude(forward);
    // `eps` is compared with the squared length, so the default of 1e-6 rejects lengths below
    // 0.001.
    if (lengthSqr < eps) {
        fx = 0.0F;
        fz = 0.0F;
        return false;
    }
    const float scale = 1.0F / math::sqrt(lengthSqr);
    fx = forward.x * scale;
    fz = forward.y * scale;
    return true;
}

} // namespace zel
