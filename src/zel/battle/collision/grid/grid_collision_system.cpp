/*
 * Files the registered units by the grid cells their shapes cover, so that the units near a place
 * can be found without going through them all. `Update` rebuilds everything: it lays cells over
 * the limit rectangle, notes a filing of cell and unit for each cell covered, and sorts the
 * filings into one array of pointers, grouped by bucket. Those pointers lead into `m_units`, so
 * they hold only until that list next changes. The cell queries at the end work from the current
 * cell size and do not need an `Update`.
 */
#include "zel/battle/collision/grid/grid_collision_system.h"

#include "zel/base/numbers.h"
#include "zel/battle/collision/controllers/i_collide_controller.h"
#include "zel/battle/collision/shapes/boxes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zel {
namespace {

/// Far more than any battlefield has, and few enough to allocate.
constexpr double kMostCells = 1 << 22;

constexpr float kLeastRectSide = 0.0001F;
constexpr int kInitialCellCapacity = 128;

/// The corners of one or more of a unit's shapes. Each counts by its size, whatever its type.
struct Footprint {
    [[nodiscard]] static Footprint of(const CollideConfig& shape, Vector2 position) {
        // The offset is added unrotated and marks the middle of the box. Position (10, 5), offset
        // (1, 0) and size (4, 2) give corners (9, 4) and (13, 6).
        const Vector2 min = position + shape.offset - shape.size * 0.5F;
        return {min, min + shape.size};
    }

    void include(const Footprint& other) {
        min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y)};
        max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y)};
    }

    Vector2 min;
    Vector2 max;
};

// Floors instead of truncating, so that -0.5 falls in cell -1 and does not share cell 0 with 0.5.
Cell floorToCell(Vector2 cells) {
    return {floorToInt(cells.x), floorToInt(cells.y)};
}

} // namespace

// Orders units by their left edge alone, so two different units with the same edge compare as
// equal.
int GridCollisionSystem::WrappedUnit::CompareTo(const WrappedUnit& other) const {
    return int{MinValue > other.MinValue} - int{MinValue < other.MinValue};
}

GridCollisionSystem::GridCollisionSystem(
    std::shared_ptr<const CollisionManager::LayerMap> controllers)
    : m_controllers(std::move(controllers)),
      m_cellSizeX(roundToInt(DefaultGridCellSize.x)),
      m_cellSizeZ(roundToInt(DefaultGridCellSize.y)) {
    // The map is shared, not copied: controllers registered later are seen by the next `Update`.
    if (!m_controllers) {
        throw ArgumentNullError("controllers");
    }
    EnsureBucketsCapacity(kInitialCellCapacity);
}

void GridCollisionSystem::SetGridCellSize(int sizeX, int sizeZ) {
    // Both are checked before either is stored, so a throw leaves the old pair in place. Zero must
    // be kept out because positions are divided by the size.
    if (sizeX <= 0 || sizeZ <= 0) {
        throw OutOfRangeError("Grid cell sizes must be positive.");
    }
    m_cellSizeX = sizeX;
    m_cellSizeZ = sizeZ;
}

void GridCollisionSystem::EnsureBucketsCapacity(int needed) {
    // One more than the buckets, because the start after the last bucket serves as its end.
    m_bucketStarts.reserve(static_cast<std::size_t>(std::max(needed, 0)) + 1);
}

bool GridCollisionSystem::IsRectValid(const Rect& rect) {
    // NaN fails the comparisons, and an infinite edge fails the finite checks, so neither reaches
    // the conversion to cell numbers.
    return rect.width > kLeastRectSide && rect.height > kLeastRectSide &&
           std::isfinite(rect.xMax()) && std::isfinite(rect.yMax());
}

void GridCollisionSystem::Clear() {
    m_units.clear();
    // Only the count is reset. The filings keep their storage, which the next `Update` overwrites.
    m_filingCount = 0;
    m_bucketStarts.assign(static_cast<std::size_t>(GridCount()) + 1, 0);
}

void GridCollisionSystem::Update(Rect enemyLimitRect) {
    m_limitRect = enemyLimitRect;
    // A copy, so that the filed cells keep the size they were built with if `SetGridCellSize` is
    // called before the next `Update`.
    m_filedCellSize = cellSize();
    m_isRectValid = IsRectValid(enemyLimitRect) && layOutCells();
    // Comes after the layout, since the bucket starts must match the new number of cells. It also
    // runs for a bad rectangle, which leaves the system with no units.
    GridCollisionSystem::Clear();
    if (!m_isRectValid) {
        return;
    }
    const Vector2 cellsPerUnit = 1.0F / m_filedCellSize;
    for (const auto& [layer, controllers] : *m_controllers) {
        if ((maskOf(layer) & maskOf(ValidLayers)) == 0) {
            continue;
        }
        for (const Ref<ICollideController>& controller : controllers) {
            // The handle has to be tested before the call, as a destroyed controller may still be
            // registered.
            if (controller && controller->isValidController()) {
                fileUnit(controller, cellsPerUnit);
            }
        }
    }
    // Has to wait until the last unit is filed: `m_units` may move while it grows, and this step
    // takes pointers into it.
    sortIntoBuckets();
}

bool GridCollisionSystem::layOutCells() {
    const CellRange cells{floorToCell(m_limitRect.min() / m_filedCellSize),
                          floorToCell(m_limitRect.max() / m_filedCellSize)};
    // Both end cells count, hence the 1. Limits of -120 and 130 with cells of 50 give cells -3 to
    // 2, a width of 6. Doubles keep the product below from overflowing.
    const double width = toDouble(cells.max.x) - cells.min.x + 1.0;
    const double height = toDouble(cells.max.z) - cells.min.z + 1.0;
    const std::int64_t farthest = std::max(Cell{}.ringOf(cells.min), Cell{}.ringOf(cells.max));
    if (width * height > kMostCells || farthest > BucketFinder::kFarthestCell) {
        return false;
    }
    // Nothing is stored until the checks have passed, so a refused rectangle leaves the former
    // layout whole.
    m_cells = cells;
    m_finder = BucketFinder(cells);
    m_width = truncateToInt(width);
    m_height = truncateToInt(height);
    return true;
}

void GridCollisionSystem::fileUnit(const Ref<ICollideController>& handle, Vector2 cellsPerUnit) {
    const ICollideController& unit = *handle;
    const std::span<const CollideConfig> shapes = unit.getCollideConfigs();
    if (shapes.empty()) {
        return;
    }
    const Vector2 position = groundOf(unit.getPosition());
    const std::size_t firstFiling = m_filingCount;
    Footprint whole = Footprint::of(shapes.front(), position);
    // Filing goes before the unit is appended, because the filings take the present size of
    // `m_units` as the unit's index. A unit wholly outside the grid gets an empty range: it is
    // still appended, but no bucket refers to it.
    fileInBuckets(m_finder.under(whole.min * cellsPerUnit, whole.max * cellsPerUnit));
    if (shapes.size() > 1) {
        for (const CollideConfig& shape : shapes.subspan(1)) {
            const Footprint part = Footprint::of(shape, position);
            fileInBuckets(m_finder.under(part.min * cellsPerUnit, part.max * cellsPerUnit));
            whole.include(part);
        }
        // Shapes of one unit may cover the same cell, and the unit would then stand in that bucket
        // twice. A single shape cannot repeat a cell.
        dropRepeatedCells(firstFiling);
    }
    // Filled in place: copying a fresh temporary stalls the processor.
    WrappedUnit& entry = m_units.emplace_back();
    entry.Unit = handle;
    // All the shapes, as with the cells: with the last one's alone, a query that meets the unit
    // only over another of its shapes would pass it by.
    entry.MinValue = whole.min.x;
    entry.MaxValue = whole.max.x;
    entry.layerMask = unit.getLayerMask();
}

/// Files the unit that is about to be appended. One no larger than a cell lies in one, two or four
/// buckets, which no branch predictor can foresee: all four are written, and the right ones kept.
inline void GridCollisionSystem::fileInBuckets(BucketRange buckets) {
    const int columns = buckets.endColumn - buckets.firstColumn;
    const int rows = buckets.endRow - buckets.firstRow;
    // Also catches the empty range of a box outside the grid, for which the loops in
    // `fileInManyBuckets` do nothing.
    if (columns < 1 || columns > 2 || rows < 1 || rows > 2) [[unlikely]] {
        fileInManyBuckets(buckets);
        return;
    }
    const auto unit = static_cast<std::uint32_t>(m_units.size());
    const auto first = static_cast<std::uint32_t>(buckets.firstRow * m_width + buckets.firstColumn);
    const auto above = first + static_cast<std::uint32_t>(m_width);
    Filing* const filings = roomForFilings(4);
    filings[0] = {first, unit};
    filings[1] = {first + 1, unit};
    // Must follow the write to `filings[1]`, which it replaces when there is one column. With a
    // width of 10, row 2 and column 3, one column and two rows leave cells 23 and 33 in front, and
    // the count of 2 keeps just those. With two columns it lands in slot 2, giving 23, 24, 33, 34.
    filings[columns] = {above, unit};
    filings[3] = {above + 1, unit};
    m_filingCount += static_cast<std::size_t>(columns * rows);
}

void GridCollisionSystem::fileInManyBuckets(BucketRange buckets) {
    const auto unit = static_cast<std::uint32_t>(m_units.size());
    for (int row = buckets.firstRow; row < buckets.endRow; ++row) {
        for (int column = buckets.firstColumn; column < buckets.endColumn; ++column) {
            *roomForFilings(1) = {static_cast<std::uint32_t>(row * m_width + column), unit};
            ++m_filingCount;
        }
    }
}

// The vector's size is the room there is, while `m_filingCount` says how much is in use. The
// pointer is good only until the next call, which may move the storage. The caller raises the
// count itself.
inline GridCollisionSystem::Filing* GridCollisionSystem::roomForFilings(std::size_t count) {
    if (m_filingCount + count > m_filings.size()) [[unlikely]] {
        m_filings.resize(2 * (m_filingCount + count));
    }
    return &m_filings[m_filingCount];
}

// Works only on the filings from `firstFiling` on, which all belong to one unit. Sorting brings
// equal cells together, and `unique` returns the leftover tail: cells 5, 6, 6, 7 leave a tail of
// one, so the count drops by one.
void GridCollisionSystem::dropRepeatedCells(std::size_t firstFiling) {
    const std::span filings = std::span(m_filings).first(m_filingCount).subspan(firstFiling);
    std::ranges::sort(filings, {}, &Filing::cell);
    m_filingCount -= std::ranges::unique(filings, {}, &Filing::cell).size();
}

// A counting sort: it counts the filings of each bucket, sums the counts into positions, and
// places a pointer for each filing.
void GridCollisionSystem::sortIntoBuckets() {
    // A unit no larger than a cell lies in four at most, so moving about never allocates.
    m_filings.resize(std::max(m_filings.size(), 4 * m_units.capacity()));
    m_entries.resize(m_filings.size());
    m_matches.resize(m_units.size() + 1);

    const std::span filings = std::span(m_filings).first(m_filingCount);
    for (const Filing filing : filings) {
        ++m_bucketStarts[filing.cell];
    }
    // Each start is now its bucket's end. Filling from the back moves it to where it belongs.
    std::partial_sum(m_bucketStarts.begin(), m_bucketStarts.end(), m_bucketStarts.begin());
    // Counts of 2, 0, 1 and the spare 0 have become the ends 2, 2, 3, 3. Placing the three entries
    // turns them into the starts 0, 2, 2, 3, so bucket b runs from start b up to start b + 1. The
    // spare one is never lowered and stays at the total.
    WrappedUnit* const units = m_units.data();
    WrappedUnit** const entries = m_entries.data();
    std::uint32_t* const starts = m_bucketStarts.data();
    // Going backwards while each start moves down keeps a bucket's units in the order in which
    // they were filed.
    for (auto filing = filings.rbegin(); filing != filings.rend(); ++filing) {
        entries[--starts[filing->cell]] = &units[filing->unit];
    }
}

// Works straight from the unit's shapes, so the unit need not be filed and its cells are not cut
// off at the limit rectangle. Cells shared by several shapes appear once. Without shapes the set
// is empty and `bounds` is a default rectangle.
OrderedSet<CellId> GridCollisionSystem::GetUnitGridIndices(const ICollideController& unit,
                                                           Rect& bounds) const {
    const Vector2 position = groundOf(unit.getPosition());
    const Vector2 cellsPerUnit = 1.0F / cellSize();
    OrderedSet<CellId> cells;
    std::optional<Footprint> whole;
    for (const CollideConfig& shape : unit.getCollideConfigs()) {
        const Footprint part = Footprint::of(shape, position);
        (whole ? *whole : whole.emplace(part)).include(part);
        const Cell min = floorToCell(part.min * cellsPerUnit);
        const Cell max = floorToCell(part.max * cellsPerUnit);
        // The counters are 64 bits wide so that stepping past a last cell at the top of the int
        // range cannot overflow.
        for (std::int64_t x = min.x; x <= max.x; ++x) {
            for (std::int64_t z = min.z; z <= max.z; ++z) {
                cells.insert(GetCellIndex(static_cast<int>(x), static_cast<int>(z)));
            }
        }
    }
    bounds = whole ? Rect::fromCorners(whole->min, whole->max) : Rect{};
    return cells;
}

// The cell may lie outside the grid that was laid out, as nothing is clamped here.
Cell GridCollisionSystem::cellAt(Vector3 position) const {
    return floorToCell(groundOf(position) / cellSize());
}

// Returns least x, greatest x, least z, greatest z. Cell (-1, 2) with a size of 50 by 40 gives
// -50, 0, 80, 120.
GridCollisionSystem::CellAabb GridCollisionSystem::GetCellAabb(CellId cellId) const {
    const Cell cell = Cell::fromId(cellId);
    const Vector2 size = cellSize();
    const Vector2 min = Vector2{toFloat(cell.x), toFloat(cell.z)} * size;
    return {min.x, min.x + size.x, min.y, min.y + size.y};
}

void GridCollisionSystem::SplitCellIndex(CellId cellId, int& gx, int& gz) {
    const Cell cell = Cell::fromId(cellId);
    gx = cell.x;
    gz = cell.z;
}

float GridCollisionSystem::MinSqrDistanceToCellAabb(Vector3 point, float minX, float maxX,
                                                    float minZ, float maxZ) {
    // Clamping yields the box's nearest point, which is the point itself when inside, so the
    // result is then 0. For x 7 and z 3 against a box from 0 to 5 and 0 to 2, the nearest is (5,
    // 2) and the result 4 + 1 = 5. It is squared, so compare it with a squared radius.
    const Vector2 nearest{math::clamp(point.x, minX, maxX), math::clamp(point.z, minZ, maxZ)};
    return math::sqrMagnitude(groundOf(point) - nearest);
}

} // namespace zel
