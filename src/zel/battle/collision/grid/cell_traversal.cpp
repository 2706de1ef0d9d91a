/*
 * Walks the cells of a range ring by ring, holding only the ring being handed out and the one
 * being gathered. Each step forward queues the current cell's neighbours that lie on the next
 * ring; when the current ring runs out, the two lists swap. The lists are borrowed from a pool
 * shared by the walks. A walk refers to its traversal, which must outlive it.
 */
#include "zel/battle/collision/grid/cell_traversal.h"

#include "zel/base/math.h"
#include "zel/platform/engine/engine_local.h"

#include <algorithm>
#include <cstdlib>

namespace zel {
namespace {

/// Numbers the cells on the outline of a ring, side by side, from their offsets to its centre.
std::size_t placeOnRing(std::int64_t dx, std::int64_t dz, std::int64_t ring) {
    // Corners count as part of the upright sides, so each cell has one number. On ring 1 a side
    // has 3 places: offset (1, -1) gets 1 * 3 - 1 + 1 = 3, and (0, 1) gets 3 * 3 + 0 + 1 = 10, out
    // of 12.
    const bool isUpright = std::abs(dx) == ring;
    const int side = isUpright ? (dx > 0 ? 1 : 0) : (dz > 0 ? 3 : 2);
    return static_cast<std::size_t>(side * (2 * ring + 1) + (isUpright ? dz : dx) + ring);
}

std::size_t placesOnRing(std::int64_t ring) {
    return static_cast<std::size_t>(4 * (2 * ring + 1));
}

} // namespace

std::int64_t Cell::ringOf(Cell other) const {
    // Widened to 64 bits first, as the difference of two ints may not fit in an int.
    return std::max(std::abs(std::int64_t{other.x} - x), std::abs(std::int64_t{other.z} - z));
}

CellTraversal::CellTraversal(Cell start, CellRange bounds, StopPredicate shouldStop)
    : m_start{math::clamp(start.x, bounds.min.x, bounds.max.x),
              math::clamp(start.z, bounds.min.z, bounds.max.z)},
      m_bounds(bounds),
      m_shouldStop(std::move(shouldStop)) {}

void CellTraversal::Rings::clear() {
    current.clear();
    next.clear();
    isQueued.clear();
}

ScratchPool<CellTraversal::Rings>& CellTraversal::Walk::ringPool() {
    static EngineLocal<ScratchPool<Rings>> pool(ShutdownStage::Pools);
    return *pool;
}

CellTraversal::Walk::Walk(const CellTraversal& traversal)
    : m_traversal(traversal), m_rings(ringPool()), m_isOver(traversal.m_bounds.isEmpty()) {
    m_rings->current.push_back(traversal.m_start);
    m_rings->isQueued.assign(placesOnRing(m_nextRing), 0);
}

CellTraversal::Walk& CellTraversal::Walk::operator++() {
    const Cell cell = m_rings->current[m_position];
    // Asked before the neighbours are queued and only when the walk moves on, so the cell that
    // stops it has already been handed out.
    if (m_traversal.m_shouldStop && m_traversal.m_shouldStop(cell.id())) {
        m_isOver = true;
        return *this;
    }
    queueNeighbours(cell);
    if (++m_position == m_rings->current.size()) {
        m_rings->current.swap(m_rings->next);
        m_rings->next.clear();
        m_rings->isQueued.assign(placesOnRing(++m_nextRing), 0);
        m_position = 0;
        // An empty ring means that no later one has cells either, since the start lies inside the
        // bounds.
        m_isOver = m_rings->current.empty();
    }
    return *this;
}

void CellTraversal::Walk::queueNeighbours(Cell cell) {
    for (const std::int64_t dx : {-1, 0, 1}) {
        for (const std::int64_t dz : {-1, 0, 1}) {
            queue(cell.x + dx, cell.z + dz);
        }
    }
}

/// Every cell of the inner rings has been queued, so only the next ring needs its flags.
void CellTraversal::Walk::queue(std::int64_t x, std::int64_t z) {
    const std::int64_t dx = x - m_traversal.m_start.x;
    const std::int64_t dz = z - m_traversal.m_start.z;
    // Drops the cell itself, inner rings and cells outside the bounds. Passing the bounds check
    // also makes the casts to int below lossless.
    if (std::max(std::abs(dx), std::abs(dz)) != m_nextRing ||
        !m_traversal.m_bounds.contains(x, z)) {
        return;
    }
    if (std::exchange(m_rings->isQueued[placeOnRing(dx, dz, m_nextRing)], 1) == 0) {
        m_rings->next.push_back({static_cast<int>(x), static_cast<int>(z)});
    }
}

} // namespace zel
