#pragma once

#include "zel/base/ray.h"
#include "zel/battle/collision/scratch_pool.h"
#include "zel/battle/collision/targeting/potential_enemy.h"
#include "zel/battle/collision/targeting/target_filters.h"

namespace zel {

/// One request of `TargetSelectorUtils` while it runs. Each search gives null without a target.
class TargetSearch {
public:
    explicit TargetSearch(const TargetSelectionConfig& config);

    [[nodiscard]] IEnemyNode* SelectTargetEnemy();
    /// Walks the active enemies from a random start, ignoring the selectors.
    [[nodiscard]] IEnemyNode* SelectTargetEnemyRandomOnFullScreen() const;
    [[nodiscard]] IEnemyNode* SelectTargetEnemyByRay(const Ray& ray);
    [[nodiscard]] IEnemyNode* SelectTargetEnemyBySector(const Ray& ray, float sectorAngle);
    /// On screen or not, ignoring the selectors.
    [[nodiscard]] IEnemyNode* selectNearestLiving(const GridCollisionSystem& grid);

private:
    using Candidates = std::vector<PotentialEnemy>;

    [[nodiscard]] IEnemyNode* pickBossOrElite();
    [[nodiscard]] IEnemyNode* TryPickFullscreenNearestCells();
    [[nodiscard]] IEnemyNode* pickAtRandom();

    void GetPotentialEnemies();
    /// True when the enemy was in range, and so became a candidate.
    bool addIfInRange(IEnemyNode& enemy);
    [[nodiscard]] bool isLivingAndAllowed(const IEnemyNode* enemy) const;

    template <class Visit>
    void forEachUsableEnemy(Visit visit) const;
    template <class Accept>
    void collectNearestRing(const GridCollisionSystem& grid, std::int64_t maxRing, Accept accept);
    template <class IsAimedAt>
    [[nodiscard]] IEnemyNode* bestPreferring(IsAimedAt isAimedAt);

    [[nodiscard]] Vector3 boxCorner(float side) const;

    TargetSelectionConfig m_config;
    ActiveAndNotExcludedFilter m_filter;
    ScratchPool<Candidates>::Loan m_candidates;
};

} // namespace zel
