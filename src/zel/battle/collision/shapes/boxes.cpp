/*
 * Builds a turned box from its centre, full size and angle in degrees.
 */
#include "zel/battle/collision/shapes/boxes.h"

#include "zel/battle/collision/shapes/collision_utils.h"

namespace zel {

// Relies on the declaration order: `RotationRad` feeds `AxisX`, whose quarter turn gives `AxisY`.
OBB::OBB(Vector2 center, Vector2 size, float rotationDegrees)
    : Center(center),
      HalfSize(size * 0.5F),
      RotationRad(rotationDegrees * CollisionUtils::LUT_DEG_TO_RAD),
      AxisX(math::cos(RotationRad), math::sin(RotationRad)),
      AxisY(-AxisX.y, AxisX.x) {}

} // namespace zel
