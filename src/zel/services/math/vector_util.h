#pragma once

#include "zel/base/ray.h"
#include "zel/base/rect.h"
#include "zel/base/vector.h"

namespace zel {

/// Angles and hit tests on the ground, which is the world's x-z plane.
///
/// Angles are in degrees: 0 points along +x and 90 along +z. A rectangle lies with its y along
/// world z. Nothing here allocates.
class VectorUtil {
public:
    /// The angle to the x axis, measured in space and mirrored for negative z; 0 for no length.
    [[nodiscard]] static float getVector2Angle(Vector3 pt);

    [[nodiscard]] static Vector2 angleToVector2(float angle);
    [[nodiscard]] static Vector3 angleToVector3(float angle);
    [[nodiscard]] static Vector2 rotateVector2(Vector2 vector, float angle);

    /// The heading from the first point to the second; 0 when they are less than 0.001 apart.
    [[nodiscard]] static float getAngle(Vector3 pt1, Vector3 pt2);

    /// One step of 360 towards [0, 360]; it is no modulo.
    [[nodiscard]] static float angleF2Z(float angle);

    /// `angle1` turned the shorter way towards `angle2`. The result is not wrapped.
    [[nodiscard]] static float getRotaAngle(float angle1, float angle2, float maxChange);

    [[nodiscard]] static float getDistanceXZ(Vector3 pt1, Vector3 pt2);

    [[nodiscard]] static bool isAngleEqual(Vector3 vector1, Vector3 vector2,
                                           float tolerance = 0.01F);

    /// Whether the ray crosses an edge of the rectangle.
    [[nodiscard]] static bool isRayHit(const Ray& ray, const Rect& rect);

    /// The segment's ends and the ray's origin count; a ray parallel to the segment misses.
    [[nodiscard]] static bool IsRayIntersectingLine(const Ray& ray, Vector3 p1, Vector3 p2);

    /// Whether the ray meets the closed rectangle. A direction below `eps` counts as none.
    [[nodiscard]] static bool IsRayHitXZ(const Ray& ray, const Rect& rect, float eps = 1e-6F);

    /// Whether (tx, tz) lies in the sector with its apex at (ox, oz) and the unit axis (fx, fz).
    /// The apex is outside, and so is everything beside or behind it, however wide the angle.
    [[nodiscard]] static bool IsPointInSectorXZ(float ox, float oz, float fx, float fz,
                                                float /*cosHalfAngle*/, float cosHalfAngleSqr,
                                                float rangeSqr, float tx, float tz) {
        const float dx = tx - ox;
        const float dz = tz - oz;
        const float distanceSqr = dx * dx + dz * dz;
        if (distanceSqr > rangeSqr) {
            return false;
        }
        const float along = dx * fx + dz * fz;
        return along > 0.0F && along * along >= distanceSqr * cosHalfAngleSqr;
    }

    /// The ray's unit direction on the ground; false and zeros when its squared length is below
    /// `eps`.
    static bool TryGetNormalizedForwardXZ(const Ray& ray, float& fx, float& fz, float eps = 1e-6F);

private:
    /// Narrows [tMin, tMax] to where the ray lies between two bounds of one axis.
    static bool Slab(float o, float d, float min, float max, float& tMin, float& tMax, float eps);
};

} // namespace zel
