#pragma once

#include "zel/base/rect.h"
#include "zel/battle/collision/controllers/collision_manager.h"
#include "zel/battle/collision/grid/bucket_range.h"

#include <array>
#include <span>

namespace zel {

/// The broad phase: a uniform grid over the enemy limit rectangle, holding the registered units.
///
/// The logic module rebuilds it once a frame, and queries answer for the positions at that time.
/// While the rectangle is invalid they all find nothing. A rectangle's y is world z.
///
/// A rebuild is a counting sort into one array, so neither it nor a query allocates once warm.
/// Within a cell, units come by layer and then in order of registration.
class GridCollisionSystem {
public:
    /// A filed unit, with the x range of all its shapes.
    struct WrappedUnit {
        [[nodiscard]] int CompareTo(const WrappedUnit& other) const;

        Ref<ICollideController> Unit;
        float MinValue = 0.0F;
        float MaxValue = 0.0F;
        LayerMask layerMask = 0;
        /// The last query that saw it, so that one filed in several cells is listed once.
        std::uint64_t seenBy = 0;
    };

    struct CellAabb {
        float minX = 0.0F;
        float maxX = 0.0F;
        float minZ = 0.0F;
        float maxZ = 0.0F;
    };

    using Bucket = std::span<const WrappedUnit* const>;
    using Units = std::vector<Ref<ICollideController>>;

    /// The layers that are filed. Units on `HeroSky` are never found.
    static constexpr std::array ValidLayers{CollideLayer::Enemy, CollideLayer::EnemyGround,
                                            CollideLayer::EnemySky, CollideLayer::Hero,
                                            CollideLayer::HeroGround};
    static constexpr Vector2 DefaultGridCellSize{200.0F, 200.0F};

    /// Over `CollisionManager::LayerToControllers`; throws `ArgumentNullError` without a map.
    explicit GridCollisionSystem(std::shared_ptr<const CollisionManager::LayerMap> controllers);
    GridCollisionSystem(const GridCollisionSystem&) = delete;
    GridCollisionSystem& operator=(const GridCollisionSystem&) = delete;
    virtual ~GridCollisionSystem() = default;

    [[nodiscard]] int GridCellSizeX() const { return m_cellSizeX; }
    [[nodiscard]] int GridCellSizeZ() const { return m_cellSizeZ; }
    [[nodiscard]] Rect CachedEnemyLimitRect() const { return m_limitRect; }
    [[nodiscard]] int MinGridX() const { return m_cells.min.x; }
    [[nodiscard]] int MaxGridX() const { return m_cells.max.x; }
    [[nodiscard]] int MinGridZ() const { return m_cells.min.z; }
    [[nodiscard]] int MaxGridZ() const { return m_cells.max.z; }
    [[nodiscard]] int GridWidth() const { return m_width; }
    [[nodiscard]] int GridHeight() const { return m_height; }
    [[nodiscard]] int GridCount() const { return m_width * m_height; }

    /// Takes effect at the next rebuild. Throws `OutOfRangeError` unless both are positive.
    virtual void SetGridCellSize(int sizeX, int sizeZ);

    /// Files every valid unit afresh. A rectangle of millions of cells counts as invalid.
    virtual void Update(Rect enemyLimitRect);
    virtual void Clear();

    /// Lists once each unit on the masked layers that shares a cell with the box and meets it in
    /// x. There is no closer test in z. With `Enemy` in the mask, a box beyond the limit rectangle
    /// searches the cells at its edge.
    virtual void DetectCollisionsInRegion(Vector3 min, Vector3 max, LayerMask layerMasks,
                                          Units& resultUnits,
                                          const ICollideController* ignoreNode = nullptr);

    /// The same for the cells along a widened segment; true when it found any unit. A segment
    /// within 16.7° of an axis finds nothing.
    virtual bool DetectCollisionInRegionOfRectRay(Vector2 startPos, Vector2 endPos,
                                                  float laserRadius,
                                                  std::span<const CollideLayer> layers,
                                                  Units& resultUnits,
                                                  const ICollideController* ignoreNode = nullptr);

    /// A living enemy of the box that is wholly on screen. Only a few units of each cell are
    /// tried, so it may give null although there is one. It reorders the buckets that it tries.
    virtual IEnemyNode* DetectRandomEnemyInRegionFast(Vector3 min, Vector3 max,
                                                      LayerMask layerMasks,
                                                      const OrderedSet<int>& excludeIdSet,
                                                      const ICollideController* ignoreNode,
                                                      int maxUnitTriesPerCell);

    /// Unless `isFullScreen`, also within the squared distance `rangeSqrt` of `affectPos`.
    virtual IEnemyNode* DetectRandomEnemyInRegionFast(Vector3 min, Vector3 max, bool isFullScreen,
                                                      std::int64_t rangeSqrt, Vector3 affectPos,
                                                      LayerMask layerMasks,
                                                      const OrderedSet<int>& excludeIdSet,
                                                      const ICollideController* ignoreNode,
                                                      int maxUnitTriesPerCell);

    /// The grid's cells, or those of the given bounds, outward from the position.
    [[nodiscard]] virtual CellTraversal
    TraverseCellsByGridDistance(Vector3 startPosition,
                                CellTraversal::StopPredicate shouldStopPredicate = {}) const;
    [[nodiscard]] virtual CellTraversal
    TraverseCellsByGridDistance(Vector3 startPosition,
                                CellTraversal::StopPredicate shouldStopPredicate, int minGX,
                                int maxGX, int minGZ, int maxGZ) const;

    /// False for a cell without units. The bucket lasts until the next rebuild, and its handles
    /// turn false as their colliders are destroyed.
    virtual bool TryGetCellUnits(CellId cellId, Bucket& units) const;

    [[nodiscard]] CellAabb GetCellAabb(CellId cellId) const;
    [[nodiscard]] Cell cellAt(Vector3 position) const;

    /// Every cell that the unit's shapes cover, inside the grid or not, and their joint bounds.
    [[nodiscard]] OrderedSet<CellId> GetUnitGridIndices(const ICollideController& unit,
                                                        Rect& bounds) const;

    /// Makes room for that many cells.
    void EnsureBucketsCapacity(int needed);

    /// For a cell inside the grid.
    [[nodiscard]] int ToLinearIndex(int gx, int gz) const {
        return (gx - m_cells.min.x) + m_width * (gz - m_cells.min.z);
    }

    [[nodiscard]] static CellId GetCellIndex(int gx, int gz) { return Cell{gx, gz}.id(); }
    static void SplitCellIndex(CellId cellId, int& gx, int& gz);

    [[nodiscard]] static float MinSqrDistanceToCellAabb(Vector3 point, float minX, float maxX,
                                                        float minZ, float maxZ);

    /// Whether it has an area and finite edges.
    [[nodiscard]] static bool IsRectValid(const Rect& rect);

private:
    /// One unit in one cell, both by index.
    struct Filing {
        std::uint32_t cell = 0;
        std::uint32_t unit = 0;
    };
    struct Query;

    [[nodiscard]] Vector2 cellSize() const { return {toFloat(m_cellSizeX), toFloat(m_cellSizeZ)}; }

    [[nodiscard]] bool layOutCells();
    void fileUnit(const Ref<ICollideController>& handle, Vector2 cellsPerUnit);
    void fileInBuckets(BucketRange buckets);
    void fileInManyBuckets(BucketRange buckets);
    [[nodiscard]] Filing* roomForFilings(std::size_t count);
    void dropRepeatedCells(std::size_t firstFiling);
    void sortIntoBuckets();

    [[nodiscard]] Vector2 clampedToLimits(Vector2 point) const;
    [[nodiscard]] BucketRange bucketsOfBox(Vector3 min, Vector3 max, bool isClamped) const;
    [[nodiscard]] std::span<WrappedUnit*> bucketAt(int linearIndex);
    void matchIn(const BucketRange& buckets, Query& query);
    void listMatches(const Query& query, Units& resultUnits) const;
    void shuffleBuckets(const BucketRange& buckets);
    [[nodiscard]] static IEnemyNode* enemyOf(const WrappedUnit& entry, const Query& query);

    std::shared_ptr<const CollisionManager::LayerMap> m_controllers;
    int m_cellSizeX;
    int m_cellSizeZ;

    // As of the last rebuild.
    Vector2 m_filedCellSize = DefaultGridCellSize;
    Rect m_limitRect;
    bool m_isRectValid = false;
    CellRange m_cells{{0, 0}, {0, 0}};
    BucketFinder m_finder;
    int m_width = 0;
    int m_height = 0;

    std::vector<WrappedUnit> m_units;
    /// Only the first `m_filingCount` are in use.
    std::vector<Filing> m_filings;
    std::size_t m_filingCount = 0;
    /// All the buckets end to end; that of cell i runs from `m_bucketStarts[i]` to the next start.
    std::vector<WrappedUnit*> m_entries;
    std::vector<std::uint32_t> m_bucketStarts;

    /// The running query's finds. It has room for every unit and one more.
    std::vector<WrappedUnit*> m_matches;
    std::vector<int> m_shuffledBuckets;
    std::uint64_t m_queryCount = 0;
};

} // namespace zel
