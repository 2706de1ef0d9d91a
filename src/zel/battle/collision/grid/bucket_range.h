#pragma once

#include "zel/base/numbers.h"
#include "zel/base/vector.h"
#include "zel/battle/collision/grid/cell_traversal.h"

#include <algorithm>

namespace zel {

/// A block of a grid's buckets, by column and row from its lowest corner. The ends are excluded.
struct BucketRange {
    /// The most that a cell's number may be, either way, for a float to hold it and the next.
    static constexpr int kFarthestCell = 1 << 23;

    /// The buckets under a box whose corners are measured in cells.
    [[nodiscard]] static BucketRange under(Vector2 low, Vector2 high, const CellRange& grid) {
        return {offsetOf(low.x, grid.min.x, grid.max.x + 1),
                offsetOf(high.x, grid.min.x - 1, grid.max.x),
                offsetOf(low.y, grid.min.z, grid.max.z + 1),
                offsetOf(high.y, grid.min.z - 1, grid.max.z)};
    }

    int firstColumn = 0;
    int endColumn = 0;
    int firstRow = 0;
    int endRow = 0;

private:
    /// How many cells the position lies above the first. Clamping comes first, and takes NaN to
    /// the first cell: that makes the cast safe, and the whole free of branches.
    static int offsetOf(float position, int first, int last) {
        const float clamped = std::min(std::max(toFloat(first), position), toFloat(last));
        const int whole = static_cast<int>(clamped);
        return whole - int{toFloat(whole) > clamped} - first;
    }
};

} // namespace zel
