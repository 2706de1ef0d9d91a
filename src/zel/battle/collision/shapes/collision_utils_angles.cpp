/*
 * Measures and turns angles through precomputed tables instead of calling sine, cosine and arc
 * cosine each time. Radians become a table index in one place, which the sine, the cosine and both
 * rotations share; the angle between two vectors has an index of its own into the arc cosine
 * table. The rotations and the sector tests take degrees, and a positive angle turns the first
 * axis towards the second. The sector tests build on the angle between vectors, so they share its
 * coarseness.
 */
#include "zel/base/numbers.h"
#include "zel/battle/collision/shapes/collision_utils.h"
#include "zel/battle/collision/shapes/lookup_tables.h"

#include <algorithm>
#include <cmath>

namespace zel {

using BattleCore::LUTAcos;
using BattleCore::LUTCos;
using BattleCore::LUTSin;

namespace {

template <class Table>
float entryOf(int index) {
    return tenThousandthsToFraction(Table::table()[static_cast<std::size_t>(index)]);
}

} // namespace

int CollisionUtils::GetLUTIndex(float radians) {
    // Most angles lie within one turn already, and the remainder is slow.
    float turned = math::abs(radians) < LUT_PI2 ? radians : std::fmod(radians, LUT_PI2);
    // A negative angle moves up by one turn: a quarter turn backwards becomes three quarters, near
    // index 5400.
    if (turned < 0.0F) {
        turned += LUT_PI2;
    }
    const int index = truncateToInt(turned / LUT_PI2 * toFloat(LUTCos::COUNT));
    // For a tiny negative angle, adding the turn can round to a whole turn and give 7200. The
    // clamp keeps that within 0 to 7199.
    return math::clamp(index, 0, LUTCos::COUNT - 1);
}

float CollisionUtils::FastLUTSin(float radians) {
    return entryOf<LUTSin>(GetLUTIndex(radians));
}

float CollisionUtils::FastLUTCos(float radians) {
    return entryOf<LUTCos>(GetLUTIndex(radians));
}

void CollisionUtils::FastLUTSinCos(float radians, float& sin, float& cos) {
    const int index = GetLUTIndex(radians);
    sin = entryOf<LUTSin>(index);
    cos = entryOf<LUTCos>(index);
}

float CollisionUtils::FastAngle(Vector3 from, Vector3 to) {
    // One root of the product serves for both lengths. A vector without length has no direction,
    // and the guard below answers 0 before the division.
    const float lengths = FastSqrt(math::sqrMagnitude(from) * math::sqrMagnitude(to));
    if (lengths < 1e-15F) {
        return 0.0F;
    }
    const float cosine = math::clamp(math::dot(from, to) / lengths, -1.0F, 1.0F);
    // The whole index is truncated, so an obtuse angle takes the entry below its exact one.
    const float half = toFloat(LUTAcos::HALF_COUNT);
    const int index = truncateToInt(half + cosine * half);
    // A cosine of 0 gives index 2000 and about 90°. A cosine of 1 gives 4000, which the clamp
    // lowers to 3999, so parallel vectors yield about 1.8° and not 0.
    return entryOf<LUTAcos>(math::clamp(index, 0, LUTAcos::COUNT - 1)) * LUT_RAD_TO_DEG;
}

float CollisionUtils::FastSqrt(float value) {
    return value <= 0.0F ? 0.0F : math::sqrt(value);
}

Vector2 CollisionUtils::FastRotateVector2(Vector2 vector, float angle) {
    math::SinCos turn;
    FastLUTSinCos(angle * LUT_DEG_TO_RAD, turn.sin, turn.cos);
    return {vector.x * turn.cos - vector.y * turn.sin, vector.y * turn.cos + vector.x * turn.sin};
}

Vector3 CollisionUtils::RotatePointXZ(Vector3 point, Vector3 pivot, float angle) {
    math::SinCos turn;
    FastLUTSinCos(angle * LUT_DEG_TO_RAD, turn.sin, turn.cos);
    const Vector3 arm = point - pivot;
    return {pivot.x + arm.x * turn.cos - arm.z * turn.sin, point.y,
            pivot.z + arm.z * turn.cos + arm.x * turn.sin};
}

// Gives the upright rectangle around the turned one, with the same centre. Two corners are enough,
// as the other two mirror them through the centre: 4 by 2 turned by 90° becomes about 2 by 4.
Rect CollisionUtils::RotateRect(const Rect& rect, float angle) {
    const Vector2 half = rect.size() * 0.5F;
    const Vector2 upper = FastRotateVector2(half, angle);
    const Vector2 lower = FastRotateVector2({half.x, -half.y}, angle);
    const Vector2 reach{std::max(math::abs(upper.x), math::abs(lower.x)),
                        std::max(math::abs(upper.y), math::abs(lower.y))};
    const Vector2 corner = rect.center() - reach;
    return {corner.x, corner.y, reach.x * 2.0F, reach.y * 2.0F};
}

bool CollisionUtils::IsPointInAngleXZ(Vector3 point, Vector3 center, float centerAngle,
                                      float sectorAngle) {
    // The arm keeps its height, so a difference in height draws the measured angle towards 90°.
    const Vector3 arm = point - center;
    const float unsignedAngle = FastAngle({1.0F, 0.0F, 0.0F}, arm);
    // Within [0, 360] already, as the unsigned angle lies within [0, 180].
    const float angle = arm.z < 0.0F ? 360.0F - unsignedAngle : unsignedAngle;
    // The bounds stay where they are: of a sector that reaches across 0° or 360°, only the part
    // within [0, 360] holds points. It decides which enemies a sector hits: a rule of the game.
    return angle >= centerAngle - sectorAngle / 2.0F && angle <= centerAngle + sectorAngle / 2.0F;
}

bool CollisionUtils::IsPointInSectorXZ(Vector3 point, Vector3 center, float radius,
                                       float centerAngle, float sectorAngle) {
    return math::sqrMagnitude(point - center) <= radius * radius &&
           IsPointInAngleXZ(point, center, centerAngle, sectorAngle);
}

} // namespace zel
