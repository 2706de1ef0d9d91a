#pragma once

#include "zel/base/vector.h"

#include <array>

/// The points of debug shapes, in an object's local x-y plane.

namespace zel::outlines {

/// The radius at which a point is drawn.
inline constexpr float kPointRadius = 10.0F;

using Quad = std::array<Vector3, 4>;

/// Degrees run from +x towards +y.
[[nodiscard]] inline Vector3 onCircle(Vector3 center, float radius, float degrees) {
    const math::SinCos turn = math::sinCosDegrees(degrees);
    return center + Vector3{radius * turn.cos, radius * turn.sin, 0.0F};
}

[[nodiscard]] inline Quad around(Vector3 origin, const std::array<Vector2, 4>& corners) {
    return {origin + Vector3{corners[0], 0.0F}, origin + Vector3{corners[1], 0.0F},
            origin + Vector3{corners[2], 0.0F}, origin + Vector3{corners[3], 0.0F}};
}

[[nodiscard]] inline Quad rectRay(Vector3 origin, Vector2 size) {
    const float half = size.y / 2.0F;
    return around(origin, {{{0.0F, half}, {size.x, half}, {size.x, -half}, {0.0F, -half}}});
}

} // namespace zel::outlines
