/*
 * Turns the callers' parameters into a TargetSelectionConfig, runs one TargetSearch on it, and for
 * most requests pairs the enemy found with the angle towards it. The exclude set and the shuffled
 * list are single shared buffers handed out by reference. What a caller gets therefore holds only
 * until the next call that refills the same buffer, and two different exclude sets at once need a
 * copy.
 */
#include "zel/battle/collision/targeting/target_selector_utils.h"

#include "zel/battle/collision/targeting/target_search.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_layer.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/services/collections/list_extensions.h"
#include "zel/services/math/vector_util.h"

#include <numeric>

namespace zel {
namespace {

using cfg::battle::SkillSelectorType;

constexpr int kPooledIndexId = -1;

EngineLocal<IndexIdSet> cachedExcludeIds;
EngineLocal<std::vector<int>> shuffleList;

TargetSelectionConfig onFullScreen(Vector3 origin, SelectorList selectors,
                                   const IndexIdSet& excluded) {
    // RangeMax stays 0, which does no harm to the range check: `reaches` accepts any distance once
    // IsFullScreen is set.
    return {.IsFullScreen = true,
            .AffectPosition = origin,
            .SelectorTypes = selectors,
            .ExcludeIndexIds = &excluded};
}

/// The search box is never larger than the limit rectangle.
TargetSelectionConfig withinRange(int range, const Rect& limits, Vector3 origin,
                                  SelectorList selectors, const IndexIdSet& excluded) {
    // With range 12 and limits of 10 by 30, the box gets RangeX 10 and RangeZ 12. RangeMax stays
    // 12, so enemies from the box can still be tested against the circle.
    return {.RangeMax = range,
            .RangeX = std::min(range, roundToInt(limits.width)),
            .RangeZ = std::min(range, roundToInt(limits.height)),
            .AffectPosition = origin,
            .SelectorTypes = selectors,
            .ExcludeIndexIds = &excluded};
}

// The predicate is a plain function pointer, so the lambdas passed in cannot capture anything.
const IndexIdSet& excludeThose(TargetSelectorUtils::Enemies enemies,
                               bool (*isExcluded)(const EnemyNode&)) {
    cachedExcludeIds->clear();
    for (const Life<EnemyNode>& enemy : enemies) {
        // Handles whose enemy is gone are skipped, as they have no index id to exclude.
        if (enemy && isExcluded(*enemy)) {
            cachedExcludeIds->insert(enemy->getIndexId());
        }
    }
    return *cachedExcludeIds;
}

EnemyAndAngle aimAt(IEnemyNode* enemy, Vector3 origin) {
    // No target gives a default result, so callers must check the enemy before they use the angle.
    if (enemy == nullptr) {
        return {};
    }
    return {enemy, VectorUtil::getAngle(origin, enemy->getBodyPosition())};
}

} // namespace

IndexIdSet& TargetSelectorUtils::CacheExcludeIdSet() {
    return *cachedExcludeIds;
}

const IndexIdSet& TargetSelectorUtils::EmptyExcludeIdSet() {
    // Constant and never filled, so unlike the cached set it can be one object for the whole
    // process.
    static const IndexIdSet nobody;
    return nobody;
}

const IndexIdSet& TargetSelectorUtils::excludeOne(int indexId) {
    cachedExcludeIds->clear();
    cachedExcludeIds->insert(indexId);
    return *cachedExcludeIds;
}

const IndexIdSet& TargetSelectorUtils::excludeAll(Enemies enemies) {
    // Takes in dead enemies too, as long as their handles still lead to them.
    return excludeThose(enemies, [](const EnemyNode&) { return true; });
}

const IndexIdSet& TargetSelectorUtils::excludeLiving(Enemies enemies) {
    return excludeThose(enemies, [](const EnemyNode& enemy) { return enemy.isLiving(); });
}

void TargetSelectorUtils::ClearCaches() {
    cachedExcludeIds->clear();
}

EnemyAndAngle TargetSelectorUtils::SelectEnemies(int range, Vector3 affectPos,
                                                 SelectorList selectorSortTypes,
                                                 const IndexIdSet& excludeIndexIdSet) {
    const Rect limits = BattleAOT::DefenceLayer().getEnemyLimitRect();
    // A range that covers the longer side is treated as unlimited: with limits of 10 by 30, a
    // range of 30 goes to the full-screen search and 29 does not. From there on distance no longer
    // rules anyone out.
    if (range >= roundToInt(std::max(limits.width, limits.height))) {
        return SelectEnemiesOnFullScreen(affectPos, selectorSortTypes, excludeIndexIdSet);
    }
    TargetSearch search(
        withinRange(range, limits, affectPos, selectorSortTypes, excludeIndexIdSet));
    return aimAt(search.SelectTargetEnemy(), affectPos);
}

EnemyAndAngle TargetSelectorUtils::SelectEnemiesOnFullScreen(Vector3 affectPos,
                                                             SelectorList selectorSortTypes,
                                                             const IndexIdSet& excludeIndexIdSet) {
    // With no preference at all, a walk from a random start replaces gathering and ranking.
    // {BossTarget, Random} does not count as such, so its boss is still looked for first.
    const bool wantsAnyone =
        selectorSortTypes.empty() ||
        (selectorSortTypes.size() == 1 && selectorSortTypes.front() == SkillSelectorType::Random);
    TargetSearch search(onFullScreen(affectPos, selectorSortTypes, excludeIndexIdSet));
    return aimAt(wantsAnyone ? search.SelectTargetEnemyRandomOnFullScreen()
                             : search.SelectTargetEnemy(),
                 affectPos);
}

EnemyAndAngle TargetSelectorUtils::SelectEnemies(const Ray& ray, int range, Vector3 affectPos,
                                                 SelectorList selectorTypes,
                                                 const IndexIdSet& excludeIndexIdSet) {
    const Rect limits = BattleAOT::DefenceLayer().getEnemyLimitRect();
    // There is no switch to full screen here: however large the range, the box stays within the
    // limits and the circle still applies.
    TargetSearch search(withinRange(range, limits, affectPos, selectorTypes, excludeIndexIdSet));
    return aimAt(search.SelectTargetEnemyByRay(ray), affectPos);
}

EnemyAndAngle TargetSelectorUtils::SelectEnemiesOnFullScreen(const Ray& ray, Vector3 affectPos,
                                                             SelectorList selectorTypes,
                                                             const IndexIdSet& excludeIndexIdSet) {
    TargetSearch search(onFullScreen(affectPos, selectorTypes, excludeIndexIdSet));
    return aimAt(search.SelectTargetEnemyByRay(ray), affectPos);
}

EnemyAndAngle TargetSelectorUtils::SelectTargetEnemyBySector(
    const Ray& ray, int rangeMax, int rangeX, int rangeZ, float sectorAngleDeg, Vector3 affectPos,
    SelectorList selectorTypes, const IndexIdSet& excludeIndexIdSet, bool fullScreen) {
    // Filled by position, so the arguments must follow the order of the fields; swapping two of
    // the three integer ranges would still compile. The box is used as given, not cut to the limit
    // rectangle.
    TargetSearch search(
        {rangeMax, rangeX, rangeZ, fullScreen, affectPos, selectorTypes, &excludeIndexIdSet});
    return aimAt(search.SelectTargetEnemyBySector(ray, sectorAngleDeg), affectPos);
}

Life<IEnemyNode> TargetSelectorUtils::getPosNeerEnemyFullScreen(const GridCollisionSystem& grid,
                                                                Vector3 position,
                                                                Enemies excludeList) {
    // Refills the shared exclude set, so a reference obtained earlier from excludeOne or its
    // siblings now shows these enemies. The selectors can be empty because selectNearestLiving
    // does not read them.
    return TargetSearch(onFullScreen(position, {}, excludeLiving(excludeList)))
        .selectNearestLiving(grid);
}

const std::vector<int>& TargetSelectorUtils::GetShuffledIndicesList(int count) {
    // A negative count is raised to 0 first; converted to an unsigned size it would become
    // enormous.
    shuffleList->resize(static_cast<std::size_t>(std::max(count, 0)));
    // Rewritten in full on each call, as the buffer still holds the last shuffle or a list of
    // index ids. A count of 4 starts from 0, 1, 2, 3.
    std::iota(shuffleList->begin(), shuffleList->end(), 0);
    ListExtensions::Shuffle(*shuffleList);
    return *shuffleList;
}

const std::vector<int>& TargetSelectorUtils::GetShuffledEnemyIndexIdList(Enemies enemies) {
    shuffleList->clear();
    for (const Life<EnemyNode>& enemy : enemies) {
        // An enemy that is gone keeps its place as −1, so the list is as long as the input and
        // readers must expect that value.
        shuffleList->push_back(enemy ? enemy->getIndexId() : kPooledIndexId);
    }
    ListExtensions::Shuffle(*shuffleList);
    return *shuffleList;
}

} // namespace zel
