#pragma once

#include "zel/base/vector.h"
#include "zel/platform/scene/fwd.h"

namespace zel {

/// Outlines shapes in green debug lines.
///
/// A shape lies in the local x-y plane of `frame`, whose position and rotation count but not its
/// scale. Angles are degrees from +x towards +y.
class GizmoUtils {
public:
    GizmoUtils() = delete;

    static void DrawPoint(const Transform& frame, Vector3 offset);
    static void DrawCircle(const Transform& frame, Vector3 offset, float radius);
    static void DrawRing(const Transform& frame, Vector3 offset, float radius);

    static void DrawRay(const Transform& frame, Vector3 offset, Vector3 direction);
    /// One unit long. Its direction is turned by the frame's z angle only.
    static void DrawRay(const Transform& frame, Vector3 offset, float angle);

    static void DrawRectangle(const Transform& frame, Vector3 offset, Vector2 size);
    static void DrawRectRay(const Transform& frame, Vector3 offset, Vector2 size);
    static void DrawSector(const Transform& frame, Vector3 offset, float centerAngle,
                           float sectorAngle, float radius);
    static void DrawLine(const Transform& frame, Vector3 offset, float length, float angle);
};

} // namespace zel
