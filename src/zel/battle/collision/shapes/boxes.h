#pragma once

#include "zel/base/vector.h"

/// Boxes on the ground plane, where a pair is (world x, world z).

namespace zel {

/// A world position as such a pair.
[[nodiscard]] inline Vector2 groundOf(Vector3 position) {
    return {position.x, position.z};
}

/// Such a pair as a world position.
[[nodiscard]] inline Vector3 worldOf(Vector2 point, float height = 0.0F) {
    return {point.x, height, point.y};
}

/// An axis-aligned box.
struct AABB {
    AABB() = default;
    AABB(Vector2 center, Vector2 size) : Center(center), HalfSize(size * 0.5F) {}

    [[nodiscard]] Vector2 min() const { return Center - HalfSize; }
    [[nodiscard]] Vector2 max() const { return Center + HalfSize; }

    Vector2 Center{};
    Vector2 HalfSize{};
};

/// A turned box. Its axes come from the exact sine and cosine, not from the tables.
struct OBB {
    OBB() = default;
    OBB(Vector2 center, Vector2 size, float rotationDegrees);
    explicit OBB(const AABB& box) : Center(box.Center), HalfSize(box.HalfSize) {}

    Vector2 Center{};
    Vector2 HalfSize{};
    float RotationRad = 0.0F;
    Vector2 AxisX{1.0F, 0.0F};
    Vector2 AxisY{0.0F, 1.0F};
};

} // namespace zel
