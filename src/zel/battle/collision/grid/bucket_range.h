#pragma once

#include "zel/base/numbers.h"
#include "zel/base/vector.h"
#include "zel/battle/collision/grid/cell_traversal.h"

#include <algorithm>
#include <array>

namespace zel {

/// A block of a grid's buckets, by column and row from its lowest corner. The ends are excluded.
struct BucketRange {
    int firstColumn = 0;
    int firstRow = 0;
    int endColumn = 0;
    int endRow = 0;
};

/// Finds the buckets under a box. Its four edges are treated alike and without branches, so that
/// the compiler can work on several at once.
class BucketFinder {
public:
    /// The most that a cell's number may be, either way, for a float to hold it and the next.
    static constexpr int kFarthestCell = 1 << 23;

    BucketFinder() = default;
    explicit BucketFinder(const CellRange& grid)
        : m_least{toFloat(grid.min.x), toFloat(grid.min.z), toFloat(grid.min.x - 1),
                  toFloat(grid.min.z - 1)},
          m_most{toFloat(grid.max.x + 1), toFloat(grid.max.z + 1), toFloat(grid.max.x),
                 toFloat(grid.max.z)} {}

    /// The corners are measured in cells.
    [[nodiscard]] BucketRange under(Vector2 low, Vector2 high) const {
        const Edges edges{low.x, low.y, high.x, high.y};
        std::array<int, 4> offsets{};
        for (std::size_t edge = 0; edge < edges.size(); ++edge) {
            offsets[edge] = offsetOf(edges[edge], m_least[edge], m_most[edge]);
        }
        return {offsets[0], offsets[1], offsets[2], offsets[3]};
    }

private:
    /// In the order of a `BucketRange`.
    using Edges = std::array<float, 4>;

    /// How many cells the position lies above the least. Clamping comes first, and takes NaN to
    /// the least: that makes the cast safe.
    static int offsetOf(float position, float least, float most) {
        const float clamped = std::min(std::max(least, position), most);
        const int whole = static_cast<int>(clamped);
        return whole - int{toFloat(whole) > clamped} - static_cast<int>(least);
    }

    Edges m_least{};
    Edges m_most{};
};

} // namespace zel
