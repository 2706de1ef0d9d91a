/*
 * Checks the collider registry and the grid that answers region, segment and cell-walk queries
 * over it. The grid cases start a registry, build the grid on its shared layer map, add units,
 * call Update to file them into cells and only then query. Expected lists pin the order of the
 * results as well as their content.
 */
#include "zel/battle/collision/grid/grid_collision_system.h"
#include "zel/services/log/log_util.h"

#include "support/plain_unit.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

using test::PlainUnit;
using test::rectangle;
using Units = GridCollisionSystem::Units;

// Covers x from -360 to 360 and z from -500 to 500. With cells 200 wide that is columns -2 to 1
// and rows -3 to 2, or 24 cells.
constexpr Rect kLimits{-360, -500, 720, 1000};
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

// Adding needs a started battle. Before that the layer map is null, which the grid's constructor
// refuses too. A repeated add and a late remove only log a warning.
TEST(CollisionManager, RefusesMisuseAndWarnsOfRepeats) {
    const test::TestEngine engine;
    LogUtil::isPrint() = true;
    const auto collider = SceneObject::create("Shield")->addComponent<CollideController>();
    EXPECT_THROW(CollisionManager::AddController(CollideLayer::Hero, collider),
                 InvalidOperationError);
    EXPECT_THROW(GridCollisionSystem{CollisionManager::LayerToControllers()}, ArgumentNullError);

    CollisionManager::OnBattleStart();
    EXPECT_THROW(CollisionManager::AddController(CollideLayer{5}, collider), ArgumentError);
    CollisionManager::AddController(CollideLayer::Hero, collider);
    CollisionManager::AddController(CollideLayer::Hero, collider);
    EXPECT_EQ(CollisionManager::LayerToControllers()->at(CollideLayer::Hero).size(), 1);
    CollisionManager::OnBattleEnd();
    CollisionManager::RemoveController(CollideLayer::Hero, collider);

    const std::vector<std::string> warnings = engine.messages(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_NE(warnings[0].find("already exists in layer Hero. Skipping add."), std::string::npos);
    EXPECT_NE(warnings[1].find("does not exist in layer Hero. Skipping remove."),
              std::string::npos);
}

class Grid : public testing::Test {
protected:
    static std::shared_ptr<const CollisionManager::LayerMap> startRegistry() {
        CollisionManager::OnBattleStart();
        return CollisionManager::LayerToControllers();
    }

    static Ref<CollideController> add(float x, float z, CollideLayer layer = CollideLayer::Enemy) {
        return PlainUnit::create(layer, {x, 0, z}, {rectangle({20, 20})})->collider;
    }

    Units inBox(Vector2 min, Vector2 max, LayerMask layers = -1) {
        Units found;
        grid.DetectCollisionsInRegion({min.x, 0, min.y}, {max.x, 0, max.y}, layers, found);
        return found;
    }

    Units everything() { return inBox(Vector2(-kInfinity), Vector2(kInfinity)); }

    Units along(Vector2 start, Vector2 end, float radius = 0) {
        Units found;
        grid.DetectCollisionInRegionOfRectRay(start, end, radius, std::array{CollideLayer::Enemy},
                                              found);
        return found;
    }

    // Declared before the grid because members are built in this order: startRegistry runs inside
    // the grid's initializer and needs the engine up.
    test::TestEngine engine;
    GridCollisionSystem grid{startRegistry()};
};

// Cell (-1, -1) comes first and holds hero, onACorner and second; right follows from column 1.
// onACorner overlaps four cells but is listed once. The HeroSky unit, the one outside the limits
// and the inactive one are left out.
TEST_F(Grid, ListsUnitsOnceByCellThenLayerThenRegistration) {
    const auto right = add(250, 50);
    const auto onACorner = add(0, 0);
    const auto second = add(-50, -50);
    const auto hero = add(-60, -60, CollideLayer::Hero);
    add(-50, -50, CollideLayer::HeroSky);
    add(0, 900);
    add(50, 50)->attributer()->isActive(false);
    grid.Update(kLimits);

    EXPECT_EQ((std::array{grid.MinGridX(), grid.MaxGridX(), grid.GridCount()}),
              (std::array{-2, 1, 24}));
    EXPECT_EQ(everything(), (Units{hero, onACorner, second, right}));
    EXPECT_EQ(inBox({-99, -99}, {-1, -1}, maskOf(CollideLayer::Hero)), Units{hero});
    // The body of right spans x 240 to 260 and z 40 to 60. This box starts exactly at 260, and its
    // z merely falls in the same row, 0 to 200.
    EXPECT_EQ(inBox({260, 190}, {300, 195}), Units{right}) << "touches in x; z is only the cell's";
    EXPECT_EQ(inBox({260.5F, 50}, {300, 50}), Units{});
}

// With Enemy in the mask, a box beyond the limits is moved to the nearest edge: z 2000 becomes
// 500, which the unit's body of 480 to 500 touches. The unit itself need not be in that layer.
TEST_F(Grid, OnlyTheEnemyLayerPullsABoxIntoTheLimits) {
    const auto unit = add(0, 490, CollideLayer::EnemyGround);
    grid.Update(kLimits);
    const LayerMask ground = maskOf(CollideLayer::EnemyGround);
    EXPECT_EQ(inBox({0, 2000}, {0, 2000}, ground), Units{});
    EXPECT_EQ(inBox({0, 2000}, {0, 2000}, ground | maskOf(CollideLayer::Enemy)), Units{unit});
}

// The shapes cover x -310 to -290, -260 to -240 and 490 to 510. The first two share column -2, so
// three shapes give two cell indices, and the shared cell lists the unit once.
TEST_F(Grid, FindsAUnitByAnyOfItsShapes) {
    const auto unit =
        PlainUnit::create(CollideLayer::Enemy, {0, 0, 50},
                          {rectangle({20, 20}, {-300, 0}), rectangle({20, 20}, {-250, 0}),
                           rectangle({20, 20}, {500, 0})});
    grid.Update(kLimits);
    EXPECT_EQ(inBox({-305, 50}, {-295, 50}), Units{unit->collider});
    EXPECT_EQ(inBox({-5, 50}, {5, 50}), Units{}) << "the cells between its shapes are not its own";

    GridCollisionSystem::Bucket bucket;
    EXPECT_TRUE(grid.TryGetCellUnits(GridCollisionSystem::GetCellIndex(-2, 0), bucket));
    EXPECT_EQ(bucket.size(), 1);
    Rect bounds;
    EXPECT_EQ(grid.GetUnitGridIndices(*unit->collider, bounds).size(), 2);
    EXPECT_EQ(bounds, (Rect{-310, 40, 820, 20}));
}

// Ids must survive a round trip for negative coordinates too. A cell's box starts at index times
// size: (-2, -3) begins at x -400 and z -300.
TEST_F(Grid, CellIdsSplitAndBoundTheirCellsOnEveryAxis) {
    grid.SetGridCellSize(200, 100);
    grid.Update(kLimits);
    for (const auto& [gx, gz] : {std::pair(-2, -3), {3, -1}, {-1, 4}, {0, 0}}) {
        const std::int64_t id = GridCollisionSystem::GetCellIndex(gx, gz);
        int splitX = 0;
        int splitZ = 0;
        GridCollisionSystem::SplitCellIndex(id, splitX, splitZ);
        EXPECT_EQ(std::pair(splitX, splitZ), std::pair(gx, gz));
        const GridCollisionSystem::CellAabb box = grid.GetCellAabb(id);
        EXPECT_EQ(
            (std::array{box.minX, box.maxX, box.minZ, box.maxZ}),
            (std::array<float, 4>{200.0F * gx, 200.0F * gx + 200, 100.0F * gz, 100.0F * gz + 100}));
    }
    using Grid = GridCollisionSystem;
    EXPECT_EQ(Grid::MinSqrDistanceToCellAabb({-3, 9, 4}, -5, 5, 0, 10), 0) << "inside";
    EXPECT_EQ(Grid::MinSqrDistanceToCellAabb({5, 0, 10}, -5, 5, 0, 10), 0) << "on a corner";
    EXPECT_EQ(Grid::MinSqrDistanceToCellAabb({8, 0, -4}, -5, 5, 0, 10), 25);
    EXPECT_EQ(Grid::MinSqrDistanceToCellAabb({-7, 0, 5}, -5, 5, 0, 10), 4);

    const GridCollisionSystem::WrappedUnit low{.MinValue = -1};
    const GridCollisionSystem::WrappedUnit high{.MinValue = 2, .MaxValue = -5};
    EXPECT_EQ(std::tuple(low.CompareTo(high), high.CompareTo(low), low.CompareTo(low)),
              std::tuple(-1, 1, 0));
}

// Unusable limits must empty the grid, not leave its old contents, so each round first fills it
// with good ones. The 1e9 square is finite but would take trillions of cells.
TEST_F(Grid, IsEmptyWhileItsRectangleIsUnusable) {
    const auto unit = add(50, 50);
    add(kNan, kInfinity);
    for (const Rect& limits :
         {Rect{0, 0, 0, 100}, Rect{kNan, 0, 100, 100}, Rect{0, 0, kInfinity, 100},
          Rect{-kInfinity, 0, 100, 100}, Rect{0, 0, 1e9F, 1e9F}, Rect{1e30F, 0, 100, 100}}) {
        grid.Update(kLimits);
        ASSERT_EQ(everything(), Units{unit});
        grid.Update(limits);
        EXPECT_EQ(everything(), Units{});
        EXPECT_EQ(along({0, 0}, {90, 90}), Units{});
        const CellTraversal cells = grid.TraverseCellsByGridDistance({});
        EXPECT_TRUE(cells.begin() == cells.end());
    }
}

// A destroyed unit must drop out of the results even before the next Update.
TEST_F(Grid, OutlivesItsUnits) {
    const auto kept = add(50, 50);
    const auto doomed = add(60, 60);
    grid.Update(kLimits);
    doomed->attributer()->sceneObject().destroy();
    engine.step();
    EXPECT_EQ(everything(), Units{kept});
    grid.Update(kLimits);
    EXPECT_EQ(everything(), Units{kept});
    grid.Clear();
    EXPECT_EQ(everything(), Units{});
}

// The segment follows z = x + 10, so in column 1 it crosses rows 4 to 6, where onTheWay lies, but
// not row 2 with aside. Radius 30 brings aside in although its nearest corner is about 67 from the
// line: the answer comes from the searched cells, not from exact overlap.
TEST_F(Grid, ASegmentSearchesItsOwnCellsWhateverTheirShape) {
    EXPECT_THROW(grid.SetGridCellSize(0, 50), OutOfRangeError);
    grid.SetGridCellSize(200, 50);
    const auto onTheWay = add(225, 225);
    const auto aside = add(225, 120);
    add(-200, 0);
    grid.Update(kLimits);
    EXPECT_EQ(along({10, 20}, {300, 310}), Units{onTheWay});
    EXPECT_EQ(along({300, 310}, {10, 20}), Units{onTheWay});
    EXPECT_EQ(along({10, 20}, {300, 310}, 30), (Units{aside, onTheWay}));
    EXPECT_EQ(along({10, 225}, {300, 235}), Units{}) << "too near an axis";
}

// Reference for the walk. The list is both queue and record of visited cells, with next as the
// head; start is taken unchecked, so it must lie within bounds.
std::vector<CellId> breadthFirst(Cell start, const CellRange& bounds) {
    std::vector<CellId> order{start.id()};
    for (std::size_t next = 0; next < order.size(); ++next) {
        const Cell from = Cell::fromId(order[next]);
        for (int step = 0; step < 9; ++step) {
            // The steps run through a 3 by 3 block with z changing fastest: 0 is (-1, -1), 1 is
            // (-1, 0). Step 4 is the cell itself, already listed.
            const Cell cell{from.x + step / 3 - 1, from.z + step % 3 - 1};
            if (bounds.contains(cell.x, cell.z) && std::ranges::count(order, cell.id()) == 0) {
                order.push_back(cell.id());
            }
        }
    }
    return order;
}

std::vector<CellId> listOf(const CellTraversal& traversal) {
    std::vector<CellId> cells;
    for (const CellId cell : traversal) {
        cells.push_back(cell);
    }
    return cells;
}

// Starts run up to two cells past the limits. Such a walk begins at the nearest cell inside, so x
// -7 is clamped to -5.
TEST_F(Grid, TraversalIsBreadthFirstFromTheNearestCell) {
    grid.Update({-900, -700, 1700, 1300});
    const CellRange bounds{{-5, -4}, {4, 3}};
    for (int x = -7; x <= 6; ++x) {
        for (int z = -6; z <= 5; ++z) {
            const CellTraversal cells = grid.TraverseCellsByGridDistance(Vector3(x, 0, z) * 200.0F);
            ASSERT_EQ(listOf(cells),
                      breadthFirst({std::clamp(x, -5, 4), std::clamp(z, -4, 3)}, bounds));
        }
    }
    const CellTraversal first = grid.TraverseCellsByGridDistance({}, [](CellId) { return true; });
    EXPECT_EQ(listOf(first), std::vector<CellId>{0});
    EXPECT_EQ(listOf(first), std::vector<CellId>{0}) << "each walk starts afresh";
}

} // namespace
} // namespace zel
