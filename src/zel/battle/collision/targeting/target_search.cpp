/*
 * Runs one request for a target, as a rule in two steps: gather enemies that pass the checks into
 * m_candidates, then let SortTargets or a reducer choose. SelectTargetEnemy tries bosses and
 * elites first and then takes a strategy from the selector list: a walk over grid rings, a random
 * draw, or a full gathering with ranking. Ray and sector searches gather first and narrow down to
 * what is aimed at afterwards. Gathering appends to m_candidates, and only pickBossOrElite empties
 * it, so an instance is meant for a single search.
 */
#include "zel/battle/collision/targeting/target_search.h"

#include "zel/battle/collision/controllers/i_collide_controller.h"
#include "zel/battle/collision/grid/grid_collision_system.h"
#include "zel/battle/collision/shapes/collision_utils.h"
#include "zel/battle/collision/targeting/selection_plan_builder.h"
#include "zel/battle/collision/targeting/target_ranking.h"
#include "zel/battle/collision/targeting/target_selector_utils.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_layer.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/services/collections/list_extensions.h"
#include "zel/services/math/vector_util.h"

namespace zel {
namespace {

using cfg::battle::SkillSelectorType;

constexpr int kRandomTriesPerCell = 3;
// No ring lies beyond this, so a walk given it is bounded only by its first find.
constexpr std::int64_t kAnyRing = std::numeric_limits<std::int64_t>::max();

// Pools rather than single buffers, because loans overlap: bestPreferring borrows a second list
// while m_candidates is still out.
EngineLocal<ScratchPool<std::vector<PotentialEnemy>>> candidateLists(ShutdownStage::Pools);
EngineLocal<ScratchPool<GridCollisionSystem::Units>> unitLists(ShutdownStage::Pools);

GridCollisionSystem& battleGrid() {
    return BattleAOT::DefenceLayer().getGridCollisionSystem();
}

bool isBossOrElite(SkillSelectorType selector) {
    return selector == SkillSelectorType::BossTarget || selector == SkillSelectorType::Elite;
}

// Asked after pickBossOrElite has failed, when boss and elite selectors have nothing left to
// prefer. {BossTarget, Random} is left to chance, {BossTarget, LowestHealth} is not. An empty list
// is not either, and gets ranked by enemy id.
bool leavesChoiceToChance(SelectorList selectors) {
    return !selectors.empty() && std::ranges::all_of(selectors, [](SkillSelectorType selector) {
        return selector == SkillSelectorType::Random || isBossOrElite(selector);
    });
}

} // namespace

TargetSearch::TargetSearch(const TargetSelectionConfig& config)
    : m_config(config), m_filter(config.ExcludeIndexIds), m_candidates(*candidateLists) {}

/// The enemies of the search box, or of the whole field, that pass the filter.
template <class Visit>
void TargetSearch::forEachUsableEnemy(Visit visit) const {
    const auto offer = [&](IEnemyNode* enemy) {
        // The filter refuses null, which makes the dereference below valid.
        if (m_filter.Pass(enemy)) {
            visit(*enemy);
        }
    };
    if (m_config.IsFullScreen) {
        for (const Life<IEnemyNode>& enemy : BattleAOT::DefenceLayer().getEnemies()) {
            offer(enemy.get());
        }
        return;
    }
    auto units = unitLists->borrow();
    battleGrid().DetectCollisionsInRegion(boxCorner(-1.0F), boxCorner(1.0F),
                                          TargetSelectorUtils::EnemyLayerMask, *units);
    for (const Ref<ICollideController>& unit : *units) {
        offer(unit->getEnemyNode());
    }
}

/// Walks the cells outward, and stops at the first one beyond the ring of the first find.
template <class Accept>
void TargetSearch::collectNearestRing(const GridCollisionSystem& grid, std::int64_t maxRing,
                                      Accept accept) {
    const Cell origin = grid.cellAt(m_config.AffectPosition);
    for (const CellId cell : grid.TraverseCellsByGridDistance(m_config.AffectPosition)) {
        const std::int64_t ring = origin.ringOf(Cell::fromId(cell));
        // Relies on the traversal giving cells in order of rising ring; otherwise nearer cells
        // could be missed.
        if (ring > maxRing) {
            return;
        }
        // Declared afresh for each cell, because the result of the lookup is not checked.
        GridCollisionSystem::Bucket bucket;
        grid.TryGetCellUnits(cell, bucket);
        for (const GridCollisionSystem::WrappedUnit* const entry : bucket) {
            // An entry without a unit is passed on as null, so `accept` must refuse null before
            // addIfInRange dereferences it.
            IEnemyNode* const enemy = entry->Unit ? entry->Unit->getEnemyNode() : nullptr;
            if (accept(enemy) && addIfInRange(*enemy)) {
                // Lowers the limit to this ring but lets the rest of it be walked, since another
                // of its cells may hold a closer enemy. After a find in ring 2 the walk ends at
                // the first cell of ring 3. An enemy out of range does not lower the limit.
                maxRing = ring;
            }
        }
    }
}

/// The best of the candidates that are aimed at; of all of them when there is none.
template <class IsAimedAt>
IEnemyNode* TargetSearch::bestPreferring(IsAimedAt isAimedAt) {
    // A separate list leaves m_candidates whole for the fallback.
    auto aimedAt = candidateLists->borrow();
    for (const PotentialEnemy& candidate : *m_candidates) {
        if (isAimedAt(*candidate.Enemy)) {
            aimedAt->push_back(candidate);
        }
    }
    return SortTargets(aimedAt->empty() ? *m_candidates : *aimedAt, m_config.SelectorTypes);
}

IEnemyNode* TargetSearch::SelectTargetEnemy() {
    if (IEnemyNode* const bossOrElite = pickBossOrElite()) {
        return bossOrElite;
    }
    const SelectorList selectors = m_config.SelectorTypes;
    // Only the last selector counts here: {LowestHealth, Nearest} walks the rings and is then
    // decided by distance, while {Nearest, LowestHealth} goes on to the full ranking.
    if (!selectors.empty() && selectors.back() == SkillSelectorType::Nearest) {
        return TryPickFullscreenNearestCells();
    }
    if (leavesChoiceToChance(selectors)) {
        return pickAtRandom();
    }
    GetPotentialEnemies();
    return SortTargets(*m_candidates, selectors);
}

IEnemyNode* TargetSearch::pickBossOrElite() {
    IDefenceLayer& layer = BattleAOT::DefenceLayer();
    for (const SkillSelectorType selector : m_config.SelectorTypes) {
        // Only the leading boss and elite selectors are served: {BossTarget, Elite, Nearest} tries
        // bosses and then elites, {Nearest, BossTarget} tries neither.
        if (!isBossOrElite(selector)) {
            break;
        }
        const bool wantsBoss = selector == SkillSelectorType::BossTarget;
        for (const int indexId : wantsBoss ? layer.getBossIndexIds() : layer.getEliteIndexIds()) {
            IEnemyNode* const enemy = layer.getEnemyByIndexId(indexId).get();
            // Uses this check instead of m_filter, so a boss or elite that is off screen still
            // qualifies if it is in range.
            if (isLivingAndAllowed(enemy)) {
                addIfInRange(*enemy);
            }
        }
        // Among several bosses or elites the whole selector list decides again: by distance or
        // health if it names them, else by chance.
        IEnemyNode* const pick =
            SelectionPlanBuilder::TryPickEnemyByStages(*m_candidates, m_config);
        // Emptied before the next selector or strategy gathers, or these finds would be mixed with
        // its own. The pick points to the enemy, not into the list, so it survives.
        m_candidates->clear();
        if (pick != nullptr) {
            return pick;
        }
    }
    return nullptr;
}

IEnemyNode* TargetSearch::TryPickFullscreenNearestCells() {
    const GridCollisionSystem& grid = battleGrid();
    // The shorter side of a cell gives the larger number of rings.
    const float cellSize = toFloat(std::min(grid.GridCellSizeX(), grid.GridCellSizeZ()));
    // Rounds to whole rings: a range of 10 with cells of 4 by 5 gives 10 / 4 + 0.5 = 3. A negative
    // range is held at ring 0, the cell of the origin.
    const int ringsInRange = std::max(floorToInt(toFloat(m_config.RangeMax) / cellSize + 0.5F), 0);
    collectNearestRing(grid, m_config.IsFullScreen ? kAnyRing : ringsInRange,
                       [&](const IEnemyNode* enemy) { return m_filter.Pass(enemy); });
    // Rings order enemies only by cell; as the list names Nearest, the reducer now compares exact
    // distances.
    return SelectionPlanBuilder::TryPickEnemyByStages(*m_candidates, m_config);
}

/// A quick draw from the search box, which knows no circular range; then a thorough one.
IEnemyNode* TargetSearch::pickAtRandom() {
    const IndexIdSet* const excluded = m_config.ExcludeIndexIds;
    IEnemyNode* const quickPick = battleGrid().DetectRandomEnemyInRegionFast(
        boxCorner(-1.0F), boxCorner(1.0F), TargetSelectorUtils::EnemyLayerMask,
        excluded != nullptr ? *excluded : TargetSelectorUtils::EmptyExcludeIdSet(), nullptr,
        kRandomTriesPerCell);
    // Finding nobody here is not taken as final, since the draw makes a limited number of tries;
    // the full gathering below settles it.
    if (quickPick != nullptr) {
        return quickPick;
    }
    GetPotentialEnemies();
    // Brings one random candidate to the front, where the next line reads it.
    ListExtensions::RandomSelectK(*m_candidates, 1);
    return m_candidates->empty() ? nullptr : m_candidates->front().Enemy;
}

IEnemyNode* TargetSearch::SelectTargetEnemyRandomOnFullScreen() const {
    IDefenceLayer& layer = BattleAOT::DefenceLayer();
    const int count = layer.getAllEnmeyCount();
    if (count <= 0) {
        return nullptr;
    }
    const int start = Random::range(0, count);
    const std::vector<int>& indexIds = layer.getActiveEnemyIndexIds();
    // Visits each position once, wrapping at the end: with 5 enemies and start 3 the order is 3,
    // 4, 0, 1, 2. The 64-bit step keeps the sum from overflowing.
    for (std::int64_t step = 0; step < count; ++step) {
        const int indexId = checkedAt(indexIds, (start + step) % count);
        IEnemyNode* const enemy = layer.getEnemyByIndexId(indexId).get();
        if (m_filter.Pass(enemy)) {
            return enemy;
        }
    }
    return nullptr;
}

IEnemyNode* TargetSearch::SelectTargetEnemyByRay(const Ray& ray) {
    GetPotentialEnemies();
    return bestPreferring([&](const IEnemyNode& enemy) {
        return VectorUtil::IsRayHitXZ(ray, enemy.GetBodyRectWorldCorners());
    });
}

/// Unlike the other searches, this one measures its range on the ground.
IEnemyNode* TargetSearch::SelectTargetEnemyBySector(const Ray& ray, float sectorAngle) {
    const Vector3 apex = m_config.AffectPosition;
    const float range = toFloat(m_config.RangeMax);
    // Infinity lifts the range both in the gathering and in the sector test below.
    const float sqrRange =
        m_config.IsFullScreen ? std::numeric_limits<float>::infinity() : range * range;
    forEachUsableEnemy([&](IEnemyNode& enemy) {
        const Vector3 offset = enemy.getBodyPosition() - apex;
        if (math::sqrMagnitude(groundOf(offset)) <= sqrRange) {
            m_candidates->push_back(PotentialEnemy::CreatePotentialEnemy(enemy, offset));
        }
    });

    Vector2 forward{};
    if (!VectorUtil::TryGetNormalizedForwardXZ(ray, forward.x, forward.y)) {
        // A ray without a usable direction on the ground, such as a vertical one, is taken to
        // point along +x.
        forward = {1.0F, 0.0F};
    }
    // The angle is the full opening in degrees, so 60 reaches 30 to either side and gives a cosine
    // of about 0.866.
    const float cosHalf = math::cos(sectorAngle * 0.5F * CollisionUtils::LUT_DEG_TO_RAD);
    return bestPreferring([&](const IEnemyNode& enemy) {
        const Vector3 body = enemy.getBodyPosition();
        return VectorUtil::IsPointInSectorXZ(apex.x, apex.z, forward.x, forward.y, cosHalf,
                                             cosHalf * cosHalf, sqrRange, body.x, body.z);
    });
}

IEnemyNode* TargetSearch::selectNearestLiving(const GridCollisionSystem& grid) {
    collectNearestRing(grid, kAnyRing,
                       [&](const IEnemyNode* enemy) { return isLivingAndAllowed(enemy); });
    // The walk leaves the finds of the ring in cell order, so the closest still has to be picked
    // out.
    const auto nearest = std::ranges::min_element(*m_candidates, {}, &PotentialEnemy::SqrtDistance);
    return nearest != m_candidates->end() ? nearest->Enemy : nullptr;
}

void TargetSearch::GetPotentialEnemies() {
    forEachUsableEnemy([&](IEnemyNode& enemy) { addIfInRange(enemy); });
}

bool TargetSearch::addIfInRange(IEnemyNode& enemy) {
    const Vector3 offset = enemy.getBodyPosition() - m_config.AffectPosition;
    // Truncation widens the range slightly: with RangeMax 5, a distance of 5.05 squares to 25.5,
    // becomes 25 and is in; 5.1 gives 26 and is out.
    if (!m_config.reaches(truncateToInt<std::int64_t>(math::sqrMagnitude(offset)))) {
        return false;
    }
    m_candidates->push_back(PotentialEnemy::CreatePotentialEnemy(enemy, offset));
    return true;
}

// The same conditions as m_filter, less the one about being on screen.
bool TargetSearch::isLivingAndAllowed(const IEnemyNode* enemy) const {
    return enemy != nullptr && enemy->isLiving() && !m_config.excludes(enemy->getIndexId());
}

/// The lowest corner of the search box for −1, the highest for 1.
Vector3 TargetSearch::boxCorner(float side) const {
    // The ranges are half extents: around x 10, z 4 with RangeX 3 and RangeZ 2, the corners are
    // (7, 2) and (13, 6).
    const Vector2 reach{toFloat(m_config.RangeX), toFloat(m_config.RangeZ)};
    return worldOf(groundOf(m_config.AffectPosition) + reach * side);
}

} // namespace zel
