#pragma once

#include "zel/base/vector.h"

namespace zel {

/// An axis-aligned rectangle, from its lowest corner. On the ground plane its y is world z.
struct Rect {
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;

    [[nodiscard]] static Rect fromCorners(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    [[nodiscard]] float xMin() const { return x; }
    [[nodiscard]] float yMin() const { return y; }
    [[nodiscard]] float xMax() const { return x + width; }
    [[nodiscard]] float yMax() const { return y + height; }
    [[nodiscard]] Vector2 min() const { return {x, y}; }
    [[nodiscard]] Vector2 max() const { return {xMax(), yMax()}; }
    [[nodiscard]] Vector2 size() const { return {width, height}; }
    [[nodiscard]] Vector2 center() const { return {x + width / 2.0F, y + height / 2.0F}; }

    /// The lower edges are inside, the upper ones outside.
    [[nodiscard]] bool contains(Vector2 point) const {
        return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax();
    }

    /// Touching is not overlapping.
    [[nodiscard]] bool overlaps(const Rect& other) const {
        return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace zel
