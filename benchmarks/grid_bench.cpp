/*
 * Compares the battle's collision grid with a plain scan of all units and with a minimal sorted
 * grid. The three classes share the same small interface, advance and then countHits, which
 * runFrame drives in that order. The plain scan also serves as the reference: before anything is
 * timed, it walks through the warm-up beside the method under test, from the same units and
 * queries, and their totals must agree.
 */
#include "zel/battle/collision/grid/grid_collision_system.h"
#include "zel/battle/collision/shapes/boxes.h"
#include "zel/platform/engine/random.h"

#include "support/allocations.h"
#include "support/plain_unit.h"
#include "support/test_engine.h"

#include <numeric>

// One iteration moves every unit, rebuilds, and counts the units that overlap each of 300 boxes.

namespace zel::bench {
namespace {

constexpr Rect kField{0.0F, 0.0F, 2000.0F, 4000.0F};
constexpr float kCellSize = 200.0F;
constexpr Vector2 kUnitSize{60.0F, 60.0F};
constexpr Vector2 kQuerySize{100.0F, 100.0F};
constexpr float kStep = 2.0F;
constexpr int kQueryCount = 300;

/// Whole numbers, so that every method rounds alike.
std::vector<Vector2> scatter(std::int64_t count) {
    std::vector<Vector2> points(count);
    for (Vector2& point : points) {
        point.x = toFloat(Random::range(0, truncateToInt(kField.width)));
        point.y = toFloat(Random::range(0, truncateToInt(kField.height)));
    }
    return points;
}

// Wraps at the bottom, so units stay in the field and their number never falls: from 1 a unit goes
// to 1 - 2 + 4000 = 3999.
float stepDown(float z) {
    return z >= kStep ? z - kStep : z - kStep + kField.height;
}

/// 1 or 0.
int overlaps(Vector2 query, Vector2 unit, Vector2 unitSize) {
    // Two boxes overlap when their centres are no further apart than half the summed sizes, here
    // (100 + 60) / 2 = 80 on both axes. Touching edges count. The single & evaluates both sides
    // and needs no branch.
    const Vector2 reach = (kQuerySize + unitSize) * 0.5F;
    return int{math::abs(unit.x - query.x) <= reach.x} &
           int{math::abs(unit.y - query.y) <= reach.y};
}

class BruteForce {
public:
    explicit BruteForce(std::vector<Vector2> units) : m_units(std::move(units)) {}

    void advance() {
        for (Vector2& unit : m_units) {
            unit.y = stepDown(unit.y);
        }
    }

    [[nodiscard]] int countHits(Vector2 query) const { return countHitsAmong(m_units, query); }

protected:
    // Takes a span, so that FlatGrid can run the same test over a few cells' worth of units.
    static int countHitsAmong(std::span<const Vector2> units, Vector2 query) {
        int hits = 0;
        for (const Vector2 unit : units) {
            hits += overlaps(query, unit, kUnitSize);
        }
        return hits;
    }

    std::vector<Vector2> m_units;
};

/// The practical floor: bare positions, sorted by the cell of their centre.
class FlatGrid : BruteForce {
public:
    using BruteForce::BruteForce;

    void advance() {
        BruteForce::advance();
        // A counting sort. First come the units per cell, say 2, 0, 3 and the spare 0.
        m_starts.fill(0);
        for (const Vector2 unit : m_units) {
            ++m_starts[cellOf(unit)];
        }
        // The running sum turns the counts into the end of each cell: 2, 2, 5, 5.
        std::partial_sum(m_starts.begin(), m_starts.end(), m_starts.begin());
        for (const Vector2 unit : m_units) {
            // Filling a cell from its end backwards leaves its entry at its start: 0, 2, 2, 5. No
            // unit falls in the spare entry, so it keeps the total and closes the last cell.
            m_sorted[--m_starts[cellOf(unit)]] = unit;
        }
    }

    [[nodiscard]] int countHits(Vector2 query) const {
        // Units are filed by centre, so the search must reach half a unit beyond the query box. A
        // query at x = 1000 spans 920 to 1080, which is columns 4 and 5.
        const Vector2 low = query - (kQuerySize + kUnitSize) * 0.5F;
        const Vector2 high = query + (kQuerySize + kUnitSize) * 0.5F;
        int hits = 0;
        for (int row = indexOf(low.y, kRows); row <= indexOf(high.y, kRows); ++row) {
            // The cells of a row lie side by side in m_sorted, so one run covers all the columns
            // wanted.
            const int first = m_starts[row * kColumns + indexOf(low.x, kColumns)];
            const int end = m_starts[row * kColumns + indexOf(high.x, kColumns) + 1];
            hits += countHitsAmong({m_sorted.data() + first, m_sorted.data() + end}, query);
        }
        return hits;
    }

private:
    static constexpr int kColumns = truncateToInt(kField.width / kCellSize);
    static constexpr int kRows = truncateToInt(kField.height / kCellSize);

    static int indexOf(float position, int count) {
        // The search range can stick out of the field, and the clamp brings it to the edge cells:
        // -30 gives 0, and 4080 gives row 19 of 20.
        return std::clamp(static_cast<int>(position * (1.0F / kCellSize)), 0, count - 1);
    }

    static int cellOf(Vector2 point) {
        return indexOf(point.y, kRows) * kColumns + indexOf(point.x, kColumns);
    }

    // Copied for its size. The contents are overwritten by the first advance, which must come
    // before countHits.
    std::vector<Vector2> m_sorted = m_units;
    std::array<int, kColumns * kRows + 1> m_starts{};
};

/// The battle's own grid, over real units with their colliders on child objects.
class CoreGrid {
public:
    explicit CoreGrid(const std::vector<Vector2>& units) {
        m_candidates.reserve(units.size());
        for (const Vector2 position : units) {
            const auto unit = test::PlainUnit::create(CollideLayer::EnemyGround, worldOf(position),
                                                      {test::rectangle(kUnitSize)});
            m_transforms.push_back(&unit->transform());
        }
    }

    void advance() {
        for (Transform* const transform : m_transforms) {
            const Vector3 position = transform->localPosition();
            transform->localPosition({position.x, position.y, stepDown(position.z)});
        }
        // Comes after the moves, so that the grid is rebuilt from the new positions.
        m_grid.Update(kField);
    }

    [[nodiscard]] int countHits(Vector2 query) {
        const AABB box(query, kQuerySize);
        // Yields candidates for the region. The exact test below then decides, as it does for the
        // other methods.
        m_grid.DetectCollisionsInRegion(worldOf(box.min()), worldOf(box.max()),
                                        maskOf(CollideLayer::EnemyGround), m_candidates);
        int hits = 0;
        for (const Ref<ICollideController>& candidate : m_candidates) {
            const CollideConfig& shape = candidate->getCollideConfigs().front();
            hits += overlaps(query, groundOf(candidate->getPosition()) + shape.offset, shape.size);
        }
        return hits;
    }

private:
    GridCollisionSystem m_grid{CollisionManager::LayerToControllers()};
    std::vector<Transform*> m_transforms;
    GridCollisionSystem::Units m_candidates;
};

template <class Method>
int runFrame(Method& method, const std::vector<Vector2>& queries) {
    method.advance();
    int hits = 0;
    for (const Vector2 query : queries) {
        hits += method.countHits(query);
    }
    return hits;
}

template <class Method>
void grid(benchmark::State& state) {
    const test::TestEngine engine;
    // Must precede the construction of the method, since CoreGrid takes its layers from
    // CollisionManager.
    CollisionManager::OnBattleStart();
    const std::vector<Vector2> units = scatter(state.range());
    const std::vector<Vector2> queries = scatter(kQueryCount);
    Method method(units);

    // The units' places within their cells repeat after this many frames, which also warms it up.
    BruteForce reference(units);
    for (int frame = 0; frame < truncateToInt(kCellSize / kStep); ++frame) {
        const int hits = runFrame(method, queries);
        // The reference advances inside this call, which keeps both sets of units in step.
        if (hits != runFrame(reference, queries)) {
            state.SkipWithError("The hits differ from those of brute force.");
            return;
        }
        state.counters["hits"] = hits;
    }
    measure(state, [&] { benchmark::DoNotOptimize(runFrame(method, queries)); });
}

BENCHMARK(grid<CoreGrid>)->Name("Grid/Core")->Arg(200)->Arg(1000)->Arg(5000);
BENCHMARK(grid<BruteForce>)->Name("Grid/BruteForce")->Arg(200)->Arg(1000)->Arg(5000);
BENCHMARK(grid<FlatGrid>)->Name("Grid/Flat")->Arg(200)->Arg(1000)->Arg(5000);

} // namespace
} // namespace zel::bench
