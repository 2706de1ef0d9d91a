/*
 * Leads enemy searches into `TargetSelectorUtils`, which does the choosing. Each of the three
 * searches by selector has one overload that takes a set of ids, and that one makes the call; the
 * overloads for a single id or a list of enemies first turn it into such a set and then go through
 * it. So a change to a search belongs in its set overload, where the others pick it up. Without an
 * exclusion the set overload is chosen as well, through its default argument.
 */
#include "zel/battle/affects/defence_util.h"
#include "zel/battle/collision/targeting/target_selector_utils.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_layer.h"
#include "zel/battle/units/enemies/enemy_node.h"

namespace zel {

EnemyAndAngle DefenceUtil::getEnemyAndAngle(int range, Vector3 position, SelectorList selectorTypes,
                                            const IndexIdSet& excludeIds) {
    return TargetSelectorUtils::SelectEnemies(range, position, selectorTypes, excludeIds);
}

EnemyAndAngle DefenceUtil::getEnemyAndAngle(int range, Vector3 position, SelectorList selectorTypes,
                                            int excludeId) {
    // The set from `excludeOne` picks the overload above; passing the bare id would call this one
    // again.
    return getEnemyAndAngle(range, position, selectorTypes,
                            TargetSelectorUtils::excludeOne(excludeId));
}

EnemyAndAngle DefenceUtil::getEnemyAndAngle(int range, Vector3 position, SelectorList selectorTypes,
                                            Excluded excludeList) {
    // Goes through `excludeLiving`, while the full-screen and ray searches use `excludeAll`, so do
    // not assume that one list yields the same ids in both.
    return getEnemyAndAngle(range, position, selectorTypes,
                            TargetSelectorUtils::excludeLiving(excludeList));
}

EnemyAndAngle DefenceUtil::getEnemyAndAngleOnFullScreen(Vector3 position,
                                                        SelectorList selectorTypes,
                                                        const IndexIdSet& excludeIds) {
    return TargetSelectorUtils::SelectEnemiesOnFullScreen(position, selectorTypes, excludeIds);
}

EnemyAndAngle DefenceUtil::getEnemyAndAngleOnFullScreen(Vector3 position,
                                                        SelectorList selectorTypes, int excludeId) {
    return getEnemyAndAngleOnFullScreen(position, selectorTypes,
                                        TargetSelectorUtils::excludeOne(excludeId));
}

EnemyAndAngle DefenceUtil::getEnemyAndAngleOnFullScreen(Vector3 position,
                                                        SelectorList selectorTypes,
                                                        Excluded excludeList) {
    return getEnemyAndAngleOnFullScreen(position, selectorTypes,
                                        TargetSelectorUtils::excludeAll(excludeList));
}

EnemyAndAngle DefenceUtil::getEnemyAndAngleByRay(const Ray& ray, int range, Vector3 position,
                                                 SelectorList selectorTypes,
                                                 const IndexIdSet& excludeIds) {
    return TargetSelectorUtils::SelectEnemies(ray, range, position, selectorTypes, excludeIds);
}

EnemyAndAngle DefenceUtil::getEnemyAndAngleByRay(const Ray& ray, int range, Vector3 position,
                                                 SelectorList selectorTypes, int excludeId) {
    return getEnemyAndAngleByRay(ray, range, position, selectorTypes,
                                 TargetSelectorUtils::excludeOne(excludeId));
}

EnemyAndAngle DefenceUtil::getEnemyAndAngleByRay(const Ray& ray, int range, Vector3 position,
                                                 SelectorList selectorTypes, Excluded excludeList) {
    return getEnemyAndAngleByRay(ray, range, position, selectorTypes,
                                 TargetSelectorUtils::excludeAll(excludeList));
}

EnemyAndAngle DefenceUtil::getNeerestEnemyPosition(Vector3 position, const IndexIdSet& excludeIds) {
    // The search takes a list of selectors, so the single one is wrapped in an array that lives
    // until the call returns.
    constexpr std::array kNearest{cfg::battle::SkillSelectorType::Nearest};
    return getEnemyAndAngleOnFullScreen(position, kNearest, excludeIds);
}

Life<EnemyNode> DefenceUtil::getPosNeerEnemy(Vector3 position, Excluded excludeList) {
    const GridCollisionSystem& grid = BattleAOT::DefenceLayer().getGridCollisionSystem();
    // Searches by way of the collision grid for one enemy, unlike the overload with a count, which
    // walks the whole enemy list. The result is narrowed to `EnemyNode` for the caller.
    return TargetSelectorUtils::getPosNeerEnemyFullScreen(grid, position, excludeList)
        .as<EnemyNode>();
}

} // namespace zel
