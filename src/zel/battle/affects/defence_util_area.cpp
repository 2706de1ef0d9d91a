/*
 * Works out where a heading meets the edge of the battle area and how it goes on from there.
 * `getReflexPosition` gives a point and `getReflexAngle` the next heading at that point, so a
 * bouncing path calls them in turn. The second compares coordinates exactly, which works because
 * the first copies the edge's own x or z into its result. Both read the corners afresh.
 */
#include "zel/battle/affects/defence_util.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_layer.h"
#include "zel/platform/scene/transform.h"

#include <cmath>
#include <optional>

namespace zel {
namespace {

/// By its corners, which bounces are compared with exactly.
struct BattleArea {
    [[nodiscard]] static BattleArea current() {
        const std::vector<Ref<Transform>>& corners =
            BattleAOT::DefenceLayer().getEdgeReflexPoints();
        // The first point must be the corner with the lower x and z, the second the upper one.
        return {checkedAt(corners, 0)->position(), checkedAt(corners, 1)->position()};
    }

    /// Where a ray meets the line of the left or right edge, if that is within the edge.
    [[nodiscard]] std::optional<Vector3> onSide(float x, Vector3 start, float slope) const {
        const float z = start.z + (x - start.x) * slope;
        // A start on this very edge does not meet it, or a bounce would end where it began.
        const bool meets = start.x != x && z >= min.z && z <= max.z;
        return meets ? std::optional(Vector3{x, start.y, z}) : std::nullopt;
    }

    /// The same for the top or bottom edge.
    [[nodiscard]] std::optional<Vector3> onEnd(float z, Vector3 start, float slope) const {
        const float x = start.x + (z - start.z) / slope;
        const bool meets = start.z != z && x >= min.x && x <= max.x;
        return meets ? std::optional(Vector3{x, start.y, z}) : std::nullopt;
    }

    [[nodiscard]] Vector3 alongSlope(Vector3 start, float heading) const {
        // Needs a heading between 0 and 360 that is no multiple of 90. From (0, 0) at 45 degrees
        // the slope is 1: with the right edge at x = 10 and the top at z = 5, the right gives z =
        // 10, which is too high, so the top answers with x = 5.
        const float slope = math::tan(heading * math::kDegToRad);
        std::optional<Vector3> point;
        if (heading > 270.0F || heading < 90.0F) {
            point = onSide(max.x, start, slope);
        }
        if (!point && heading < 180.0F) {
            point = onEnd(max.z, start, slope);
        }
        if (!point && heading > 90.0F && heading < 270.0F) {
            point = onSide(min.x, start, slope);
        }
        if (!point && heading > 180.0F) {
            point = onEnd(min.z, start, slope);
        }
        return point.value_or(Vector3{});
    }

    Vector3 min;
    Vector3 max;
};

} // namespace

Vector3 DefenceUtil::getReflexPosition(Vector3 startPosition, float angle) {
    const BattleArea area = BattleArea::current();
    // Bounces are not wrapped, so a beam that circles the area comes to angles below -360.
    const float remainder = std::fmod(angle + 360.0F, 360.0F);
    // `fmod` keeps the sign: an angle of -400 leaves -40, which becomes 320.
    const float heading = remainder < 0.0F ? std::fmod(remainder + 360.0F, 360.0F) : remainder;
    // Straight headings go apart, since `onEnd` would divide by a slope of 0 and 90 degrees has no
    // finite slope.
    if (heading == 0.0F || heading == 180.0F) {
        return {heading == 0.0F ? area.max.x : area.min.x, startPosition.y, startPosition.z};
    }
    if (heading == 90.0F || heading == 270.0F) {
        return {startPosition.x, startPosition.y, heading == 90.0F ? area.max.z : area.min.z};
    }
    return area.alongSlope(startPosition, heading);
}

float DefenceUtil::getReflexAngle(Vector3 nextPosition, float angle) {
    const BattleArea area = BattleArea::current();
    // At a corner, the edge that comes first decides.
    for (const Vector3 corner : {area.max, area.min}) {
        if (nextPosition.x == corner.x) {
            // Mirrors the x part, so 30 becomes 150; the top and bottom edges mirror z, so 30
            // becomes 330.
            return 180.0F - angle;
        }
        if (nextPosition.z == corner.z) {
            return 360.0F - angle;
        }
    }
    return 0.0F;
}

bool DefenceUtil::isOutOfBattleArea(Vector3 position) {
    const BattleArea area = BattleArea::current();
    // The edge itself still counts as inside.
    return position.x < area.min.x || position.x > area.max.x || position.z < area.min.z ||
           position.z > area.max.z;
}

Vector3 DefenceUtil::getCirclePoint(Vector3 center, float angle, float radius) {
    const float radians = angle * math::kDegToRad;
    return {center.x + math::cos(radians) * radius, center.y,
            center.z + math::sin(radians) * radius};
}

} // namespace zel
