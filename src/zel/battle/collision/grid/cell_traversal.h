#pragma once

#include "zel/base/delegate.h"
#include "zel/battle/collision/scratch_pool.h"

#include <cstdint>
#include <vector>

namespace zel {

/// A cell's x in the high 32 bits and its z in the low ones.
using CellId = std::int64_t;

/// A square of the grid: the floor of a position over the cell size.
struct Cell {
    [[nodiscard]] static constexpr Cell fromId(CellId id) {
        return {static_cast<int>(id >> 32), static_cast<int>(id)};
    }

    [[nodiscard]] constexpr CellId id() const {
        return (CellId{x} << 32) | CellId{static_cast<std::uint32_t>(z)};
    }

    /// The number of steps to the other cell, a diagonal one counting as one.
    [[nodiscard]] std::int64_t ringOf(Cell other) const;

    int x = 0;
    int z = 0;
};

/// The cells between two corners, both included.
struct CellRange {
    [[nodiscard]] bool isEmpty() const { return min.x > max.x || min.z > max.z; }

    [[nodiscard]] bool contains(std::int64_t x, std::int64_t z) const {
        return x >= min.x && x <= max.x && z >= min.z && z <= max.z;
    }

    Cell min;
    Cell max{-1, -1};
};

/// The ids of a range's cells, breadth first from a start cell, and so in growing rings around
/// it. Cells are worked out as they are asked for, and every walk starts afresh.
class CellTraversal {
    struct Rings {
        void clear();

        std::vector<Cell> current;
        std::vector<Cell> next;
        /// One flag for each place on the outline of the next ring.
        std::vector<std::uint8_t> isQueued;
    };

public:
    /// Asked about each cell after it was handed out; true ends the walk.
    using StopPredicate = Delegate<bool(CellId)>;

    struct End {};

    class Walk {
    public:
        explicit Walk(const CellTraversal& traversal);

        CellId operator*() { return m_rings->current[m_position].id(); }
        Walk& operator++();
        bool operator==(End) const { return m_isOver; }

    private:
        static ScratchPool<Rings>& ringPool();

        void queueNeighbours(Cell cell);
        void queue(std::int64_t x, std::int64_t z);

        const CellTraversal& m_traversal;
        ScratchPool<Rings>::Loan m_rings;
        std::size_t m_position = 0;
        std::int64_t m_nextRing = 1;
        bool m_isOver;
    };

    /// No cells.
    CellTraversal() = default;

    /// A start outside the bounds moves to the nearest cell inside.
    CellTraversal(Cell start, CellRange bounds, StopPredicate shouldStop);

    [[nodiscard]] Walk begin() const { return Walk(*this); }
    [[nodiscard]] End end() const { return {}; }

private:
    Cell m_start;
    CellRange m_bounds;
    StopPredicate m_shouldStop;
};

} // namespace zel
