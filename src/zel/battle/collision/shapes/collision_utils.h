#pragma once

#include "zel/base/rect.h"
#include "zel/battle/collision/shapes/boxes.h"

#include <array>
#include <span>

namespace zel {

/// The geometry of battle collision, on the ground plane.
///
/// A `Vector3` is a world position, of which the "XZ" routines use x and z; a `Vector2` is (world
/// x, world z). Angles are degrees from +x towards +z unless named radians, and their sines and
/// cosines come from tables in steps of 0.05°. Nothing here allocates, throws or keeps state.
class CollisionUtils {
public:
    CollisionUtils() = delete;

    static constexpr float LUT_PI2 = 6.2831855F;
    static constexpr float LUT_DEG_TO_RAD = 0.017453292F;
    static constexpr float LUT_RAD_TO_DEG = 57.295776F;

    /// Where a segment crosses a circle's outline, in order along the segment.
    struct Crossings {
        [[nodiscard]] const Vector3* begin() const { return points.data(); }
        [[nodiscard]] const Vector3* end() const { return points.data() + count; }

        std::array<Vector3, 2> points{};
        std::size_t count = 0;
    };

    /// The angle's entry in the sine and cosine tables.
    [[nodiscard]] static int GetLUTIndex(float radians);
    [[nodiscard]] static float FastLUTSin(float radians);
    [[nodiscard]] static float FastLUTCos(float radians);
    static void FastLUTSinCos(float radians, float& sin, float& cos);

    /// The angle in space, in [0, 180]. The table is coarse at its ends: equal directions give
    /// 1.81°. A zero vector gives 0.
    [[nodiscard]] static float FastAngle(Vector3 from, Vector3 to);

    /// 0 for a negative value.
    [[nodiscard]] static float FastSqrt(float value);

    [[nodiscard]] static Vector2 FastRotateVector2(Vector2 vector, float angle);
    [[nodiscard]] static Vector3 RotatePointXZ(Vector3 point, Vector3 pivot, float angle);

    /// The bounds of the rectangle once it is turned about its centre.
    [[nodiscard]] static Rect RotateRect(const Rect& rect, float angle);

    // Boxes that touch overlap.
    [[nodiscard]] static bool Check(const AABB& a, const AABB& b);
    [[nodiscard]] static bool Check(const OBB& obb, const AABB& aabb);
    [[nodiscard]] static bool Check(const OBB& obbA, const OBB& obbB);
    [[nodiscard]] static bool IsSeparatedOnAxis(const OBB& a, const OBB& b, Vector2 axis);
    [[nodiscard]] static float CalculateProjectedRadius(const OBB& obb, Vector2 axis);

    /// Whether the segments p1–p2 and p3–p4 meet. Parallel ones never do.
    [[nodiscard]] static bool LineIntersectsLineXZ(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4);

    /// A tangent gives its point twice.
    [[nodiscard]] static Crossings GetLineCircleIntersectPointsXZ(Vector3 p1, Vector3 p2,
                                                                  Vector3 center, float radius);

    /// A segment wholly inside the circle does not meet its outline.
    [[nodiscard]] static bool LineIntersectsCircleXZ(Vector3 p1, Vector3 p2, Vector3 center,
                                                     float radius);

    /// Whether the segment crosses the sector's arc.
    [[nodiscard]] static bool LineIntersectsSectorXZ(Vector3 p1, Vector3 p2, Vector3 center,
                                                     float radius, float centerAngle,
                                                     float sectorAngle);

    /// By the even-odd rule.
    [[nodiscard]] static bool IsPointInPolygonXZ(Vector3 point, std::span<const Vector3> polygon);

    /// For a quadrilateral on the ground, whose outline counts as inside.
    [[nodiscard]] static bool IsPointInPolygon(Vector3 point, std::span<const Vector3, 4> polygon);

    // `sectorAngle` is the full opening about `centerAngle`. The bounds are not wrapped: of a
    // sector that reaches across 0° or 360°, only the part within [0, 360] holds points, so one
    // about 0° misses a point at 350°. Both take the angle and the distance in space, so a
    // difference in height counts.
    [[nodiscard]] static bool IsPointInAngleXZ(Vector3 point, Vector3 center, float centerAngle,
                                               float sectorAngle);
    [[nodiscard]] static bool IsPointInSectorXZ(Vector3 point, Vector3 center, float radius,
                                                float centerAngle, float sectorAngle);

    // An effect's shape against a unit's rectangle, which is axis-aligned and centred on the
    // unit's position plus its offset.

    /// With an old position the point's whole path counts, so a fast one cannot jump a thin unit.
    [[nodiscard]] static bool CheckPointRectangle(Vector3 pointWorldPos, Vector2 pointOffset,
                                                  Vector3 rectWorldCenterPos, Vector2 rectOffset,
                                                  Vector2 rectSize, bool hasOldPosition,
                                                  Vector3 oldPointWorldPos);

    [[nodiscard]] static bool CheckCircleRectangle(Vector3 circleCenter, Vector3 rectCenter,
                                                   Vector2 rectSize, float radius);

    [[nodiscard]] static bool CheckSectorRectangle(Vector3 affectPosition, Vector2 affectOffset,
                                                   float affectAngle, float centerAngle,
                                                   float sectorAngle, float affectRadius,
                                                   Vector3 attributerPosition,
                                                   Vector2 attributerOffset,
                                                   Vector2 attributerSize);

    /// The ring is a circle's outline: it misses a rectangle inside it, and hits one around it.
    [[nodiscard]] static bool CheckRingRectangle(Vector3 affectPosition, float affectRadius,
                                                 Vector3 attributerPosition,
                                                 Vector2 attributerOffset, Vector2 attributerSize);

    [[nodiscard]] static bool CheckLineRectangle(float affectRotation, Vector3 affectPosition,
                                                 Vector2 affectOffset, float affectLength,
                                                 Vector3 attributerPosition,
                                                 Vector2 attributerOffset, Vector2 attributerSize);

    /// The start and the end of an effect's line, whose offset turns with it.
    [[nodiscard]] static std::array<Vector3, 2> lineEnds(float rotation, Vector3 position,
                                                         Vector2 offset, float length);
};

} // namespace zel
