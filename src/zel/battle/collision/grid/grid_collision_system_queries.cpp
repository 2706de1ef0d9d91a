/*
 * Answers the grid's queries from the buckets that the last rebuild left. A box or segment search
 * turns world coordinates into ranges of cells, gathers matching units into one shared array and
 * then copies their handles to the caller's list. Each such search takes a new number and stamps
 * it on the units it sees, so two of them must not overlap in time. The random pick does no
 * stamping; it shuffles the cells and swaps entries inside their buckets instead.
 */
#include "zel/base/numbers.h"
#include "zel/battle/collision/controllers/i_collide_controller.h"
#include "zel/battle/collision/grid/grid_collision_system.h"
#include "zel/battle/collision/i_enemy_node.h"
#include "zel/battle/collision/shapes/boxes.h"
#include "zel/services/collections/list_extensions.h"

#include <cmath>

namespace zel {
namespace {

constexpr float kLeastSegmentSqrLength = 0.0001F;

/// A segment that is nearer than this to an axis is not searched.
constexpr float kLeastSegmentSlope = 0.3F;

bool namesEnemyLayer(LayerMask layers) {
    return (layers & maskOf(CollideLayer::Enemy)) != 0;
}

// Both components of a segment that passes are non-zero, which `AxisWalk` needs because it divides
// by them. For example, (100, 20) fails since 20 is below 0.3 × 100, while (100, 40) passes.
bool isSearchable(Vector2 segment) {
    const float sqrLength = math::sqrMagnitude(segment);
    return sqrLength >= kLeastSegmentSqrLength && std::isfinite(sqrLength) &&
           math::abs(segment.y) >= kLeastSegmentSlope * math::abs(segment.x) &&
           math::abs(segment.x) >= kLeastSegmentSlope * math::abs(segment.y);
}

/// A segment's way through the cells of one axis. Fractions are of the segment's length.
struct AxisWalk {
    // With 200-wide cells, a start of 350 and a length of 500 give cell 1, a first crossing at
    // (400 − 350) / 500 = 0.1 and a gap of 0.4. Going back by 500, the first boundary is the
    // cell's lower edge, at (200 − 350) / −500 = 0.3.
    AxisWalk(float start, float length, float cellSize)
        : cell(std::floor(start / cellSize)),
          step(math::sign(length)),
          nextCrossing(((cell + (length >= 0.0F ? 1.0F : 0.0F)) * cellSize - start) / length),
          crossingGap(cellSize / math::abs(length)) {}

    /// False when the segment is too long for a cell to make a difference.
    bool advance() {
        // A gap that is lost in rounding leaves the crossing where it was, and the caller's loop
        // would then never end.
        const float crossed = nextCrossing;
        cell += step;
        nextCrossing += crossingGap;
        return nextCrossing > crossed;
    }

    // Must stay declared before `nextCrossing`, whose initialiser reads it.
    float cell;
    float step;
    float nextCrossing;
    float crossingGap;
};

} // namespace

/// What a query asks of a unit in its cells, and how many have matched so far.
struct GridCollisionSystem::Query {
    // Ranges that only touch count as meeting: a query over 100 to 300 admits a unit over 300 to
    // 340.
    [[nodiscard]] bool admits(const WrappedUnit& unit) const {
        // Not short-circuited: which way each test goes is a coin toss for the branch predictor.
        return (int{maxX >= unit.MinValue} & int{minX <= unit.MaxValue} &
                int{(unit.layerMask & layers) != 0}) != 0;
    }

    float minX = 0.0F;
    float maxX = 0.0F;
    LayerMask layers = 0;
    const ICollideController* ignored = nullptr;
    std::uint64_t number = 0;
    // Also the slot in `m_matches` where the next candidate is written.
    std::size_t matchCount = 0;
};

void GridCollisionSystem::DetectCollisionsInRegion(Vector3 min, Vector3 max, LayerMask layerMasks,
                                                   Units& resultUnits,
                                                   const ICollideController* ignoreNode) {
    resultUnits.clear();
    if (!m_isRectValid) {
        return;
    }
    // Incremented before use, so the number is at least 1 and differs from the 0 of a freshly
    // filed unit.
    Query query{min.x, max.x, layerMasks, ignoreNode, ++m_queryCount};
    // Clamping moves only the cells searched. The query keeps the box's own x range, which a unit
    // in an edge cell must still meet.
    matchIn(bucketsOfBox(min, max, namesEnemyLayer(layerMasks)), query);
    listMatches(query, resultUnits);
}

bool GridCollisionSystem::DetectCollisionInRegionOfRectRay(Vector2 startPos, Vector2 endPos,
                                                           float laserRadius,
                                                           std::span<const CollideLayer> layers,
                                                           Units& resultUnits,
                                                           const ICollideController* ignoreNode) {
    resultUnits.clear();
    const LayerMask mask = maskOf(layers);
    // Each end is clamped by itself, which can change the segment's direction; the check below
    // judges the clamped segment.
    const Vector2 start = namesEnemyLayer(mask) ? clampedToLimits(startPos) : startPos;
    const Vector2 end = namesEnemyLayer(mask) ? clampedToLimits(endPos) : endPos;
    if (!m_isRectValid || !isSearchable(end - start)) {
        return false;
    }

    Query query{std::min(start.x, end.x), std::max(start.x, end.x), mask, ignoreNode,
                ++m_queryCount};
    // Rounded up to whole cells: a radius of 50 on 200-wide cells widens by 1, so each step
    // searches a block of 3 by 3. Consecutive blocks overlap, and the stamps in `matchIn` drop the
    // repeats.
    const Vector2 widening{std::ceil(laserRadius / m_filedCellSize.x),
                           std::ceil(laserRadius / m_filedCellSize.y)};
    const auto matchAround = [&](Vector2 cell) {
        matchIn(m_finder.under(cell - widening, cell + widening), query);
    };
    AxisWalk x(start.x, end.x - start.x, m_filedCellSize.x);
    AxisWalk z(start.y, end.y - start.y, m_filedCellSize.y);
    // Steps along the axis whose boundary comes first, until neither has one left before the end.
    // From (50, 50) to (450, 250) with 200-wide cells, x crosses at 0.375 and 0.875 and z at 0.75,
    // so the loop matches (0, 0), (1, 0) and (1, 1).
    for (bool isMoving = true; isMoving && (x.nextCrossing < 1.0F || z.nextCrossing < 1.0F);) {
        matchAround({x.cell, z.cell});
        isMoving = (x.nextCrossing < z.nextCrossing ? x : z).advance();
    }
    // The loop ends before matching the cell it last stepped into, here (2, 1) in the example, and
    // may also stop early on a very long segment.
    matchAround({std::floor(end.x / m_filedCellSize.x), std::floor(end.y / m_filedCellSize.y)});
    listMatches(query, resultUnits);
    return !resultUnits.empty();
}

/// Every unit is written after the matches so far, and stays there only if it is a new one.
void GridCollisionSystem::matchIn(const BucketRange& buckets, Query& query) {
    // A local copy, because writes to `seenBy` could alias the caller's counters and force them to
    // be reloaded for each unit.
    Query running = query;
    WrappedUnit** const matches = m_matches.data();
    for (int column = buckets.firstColumn; column < buckets.endColumn; ++column) {
        for (int row = buckets.firstRow; row < buckets.endRow; ++row) {
            for (WrappedUnit* const unit : bucketAt(row * m_width + column)) {
                const bool isNew = std::exchange(unit->seenBy, running.number) != running.number;
                // A rejected unit is overwritten by the next one. Once every unit has matched, a
                // repeat still writes one slot further, hence the spare element.
                matches[running.matchCount] = unit;
                running.matchCount += std::size_t{isNew} & std::size_t{running.admits(*unit)};
            }
        }
    }
    // Carries the count to the next range of a segment search, which would otherwise overwrite
    // these matches.
    query = running;
}

void GridCollisionSystem::listMatches(const Query& query, Units& resultUnits) const {
    for (const WrappedUnit* const match : std::span(m_matches.data(), query.matchCount)) {
        // A collider may have been destroyed since the rebuild, so its handle is tested before
        // use.
        if (match->Unit && match->Unit.get() != query.ignored) {
            resultUnits.push_back(match->Unit);
        }
    }
}

IEnemyNode* GridCollisionSystem::DetectRandomEnemyInRegionFast(Vector3 min, Vector3 max,
                                                               LayerMask layerMasks,
                                                               const OrderedSet<int>& excludeIdSet,
                                                               const ICollideController* ignoreNode,
                                                               int maxUnitTriesPerCell) {
    constexpr std::int64_t kAnyRange = 10'000'000;
    // With `isFullScreen` true, the range test is skipped, so neither the range nor the zero
    // position has an effect.
    return DetectRandomEnemyInRegionFast(min, max, true, kAnyRange, Vector3{}, layerMasks,
                                         excludeIdSet, ignoreNode, maxUnitTriesPerCell);
}

IEnemyNode* GridCollisionSystem::DetectRandomEnemyInRegionFast(
    Vector3 min, Vector3 max, bool isFullScreen, std::int64_t rangeSqrt, Vector3 affectPos,
    LayerMask layerMasks, const OrderedSet<int>& excludeIdSet, const ICollideController* ignoreNode,
    int maxUnitTriesPerCell) {
    if (!m_isRectValid) {
        return nullptr;
    }
    // Without a number nothing is stamped, so a unit filed in several cells can be tried once in
    // each.
    const Query query{min.x, max.x, layerMasks, ignoreNode};
    const auto isInRange = [&](const IEnemyNode& enemy) {
        const float sqrDistance = math::sqrMagnitude(enemy.getBodyPosition() - affectPos);
        // The fraction is dropped first: a squared distance of 100.9 still passes a limit of 100.
        return truncateToInt<std::int64_t>(sqrDistance) <= rangeSqrt;
    };
    const auto isEligible = [&](const IEnemyNode& enemy) {
        return (isFullScreen || isInRange(enemy)) && enemy.isLiving() && enemy.isBodyInScreen() &&
               !excludeIdSet.contains(enemy.getIndexId());
    };

    // Clamped whatever the mask, unlike in `DetectCollisionsInRegion`.
    shuffleBuckets(bucketsOfBox(min, max, true));
    for (const int index : m_shuffledBuckets) {
        const std::span<WrappedUnit*> bucket = bucketAt(index);
        // A partial shuffle: each draw is swapped to the front and later draws start behind it, so
        // no entry of a bucket is tried twice. With 5 units and a limit of 2, two different ones
        // are tried, and an unsuitable one uses up its try.
        for (int tried = 0; tried < std::min(maxUnitTriesPerCell, countOf(bucket)); ++tried) {
            const int drawn = Random::range(tried, countOf(bucket));
            std::swap(checkedAt(bucket, tried), checkedAt(bucket, drawn));
            IEnemyNode* const enemy = enemyOf(*checkedAt(bucket, tried), query);
            if (enemy != nullptr && isEligible(*enemy)) {
                return enemy;
            }
        }
    }
    return nullptr;
}

void GridCollisionSystem::shuffleBuckets(const BucketRange& buckets) {
    m_shuffledBuckets.clear();
    for (int column = buckets.firstColumn; column < buckets.endColumn; ++column) {
        for (int row = buckets.firstRow; row < buckets.endRow; ++row) {
            // Row by row, as in `ToLinearIndex`: in a grid 10 cells wide, column 3 of row 2 is 23.
            m_shuffledBuckets.push_back(row * m_width + column);
        }
    }
    ListExtensions::Shuffle(m_shuffledBuckets);
}

IEnemyNode* GridCollisionSystem::enemyOf(const WrappedUnit& entry, const Query& query) {
    const ICollideController* const unit = entry.Unit.get();
    // The null test must come first, since `isValidController` is called through the pointer.
    const bool isWanted = unit != nullptr && unit != query.ignored && query.admits(entry) &&
                          unit->isValidController();
    return isWanted ? unit->getEnemyNode() : nullptr;
}

CellTraversal GridCollisionSystem::TraverseCellsByGridDistance(
    Vector3 startPosition, CellTraversal::StopPredicate shouldStopPredicate) const {
    if (!m_isRectValid) {
        return {};
    }
    return TraverseCellsByGridDistance(startPosition, std::move(shouldStopPredicate), MinGridX(),
                                       MaxGridX(), MinGridZ(), MaxGridZ());
}

CellTraversal
GridCollisionSystem::TraverseCellsByGridDistance(Vector3 startPosition,
                                                 CellTraversal::StopPredicate shouldStopPredicate,
                                                 int minGX, int maxGX, int minGZ, int maxGZ) const {
    // The bounds are not checked against the grid, so cells outside it may come up;
    // `TryGetCellUnits` returns false for those.
    return {
        cellAt(startPosition), {{minGX, minGZ}, {maxGX, maxGZ}}, std::move(shouldStopPredicate)};
}

bool GridCollisionSystem::TryGetCellUnits(CellId cellId, Bucket& units) const {
    const Cell cell = Cell::fromId(cellId);
    units = {};
    // Must precede `ToLinearIndex`, which would give a wrong or negative index for a cell outside
    // the grid.
    if (m_isRectValid && m_cells.contains(cell.x, cell.z)) {
        const auto index = static_cast<std::size_t>(ToLinearIndex(cell.x, cell.z));
        units = {m_entries.data() + m_bucketStarts[index],
                 m_entries.data() + m_bucketStarts[index + 1]};
    }
    return !units.empty();
}

std::span<GridCollisionSystem::WrappedUnit*> GridCollisionSystem::bucketAt(int linearIndex) {
    const auto index = static_cast<std::size_t>(linearIndex);
    // Starts of 0, 2, 2, 5 describe buckets of 2, 0 and 3 units. The last bucket needs a closing
    // start after it, and the index is not checked here.
    return {m_entries.data() + m_bucketStarts[index], m_entries.data() + m_bucketStarts[index + 1]};
}

Vector2 GridCollisionSystem::clampedToLimits(Vector2 point) const {
    return {math::clamp(point.x, m_limitRect.xMin(), m_limitRect.xMax()),
            math::clamp(point.y, m_limitRect.yMin(), m_limitRect.yMax())};
}

BucketRange GridCollisionSystem::bucketsOfBox(Vector3 min, Vector3 max, bool isClamped) const {
    const Vector2 low = isClamped ? clampedToLimits(groundOf(min)) : groundOf(min);
    const Vector2 high = isClamped ? clampedToLimits(groundOf(max)) : groundOf(max);
    // Divides by the cell size of the last rebuild, because `SetGridCellSize` may have changed the
    // current one while the buckets still follow the old.
    return m_finder.under(low / m_filedCellSize, high / m_filedCellSize);
}

} // namespace zel
