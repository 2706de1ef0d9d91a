#pragma once

#include "zel/base/ray.h"
#include "zel/battle/collision/collide_layer.h"
#include "zel/battle/collision/fwd.h"
#include "zel/battle/collision/targeting/enemy_and_angle.h"
#include "zel/battle/collision/targeting/target_selection_config.h"

#include <vector>

namespace zel {

/// Chooses one enemy for a skill or an effect, from the grid and the defence layer's lists.
///
/// Leading `BossTarget` and `Elite` selectors are served first, on screen or not. After them, a
/// list that ends in `Nearest` searches the grid ring by ring, which is approximate and has no
/// fallback; one of only `Random`, `BossTarget` and `Elite` draws an enemy; any other sorts the
/// candidates by its selectors and then by enemy id. Nothing allocates once warm.
class TargetSelectorUtils {
public:
    TargetSelectorUtils() = delete;

    using Enemies = std::span<const Life<EnemyNode>>;

    static constexpr LayerMask EnemyLayerMask = maskOf(CollideLayer::Enemy) |
                                                maskOf(CollideLayer::EnemyGround) |
                                                maskOf(CollideLayer::EnemySky);

    /// Shared by the searches that take a list of nodes, each of which refills it.
    [[nodiscard]] static IndexIdSet& CacheExcludeIdSet();
    [[nodiscard]] static const IndexIdSet& EmptyExcludeIdSet();
    static void ClearCaches();

    // Each refills the shared set and returns it. A node whose activation has ended adds nothing.
    static const IndexIdSet& excludeOne(int indexId);
    static const IndexIdSet& excludeAll(Enemies enemies);
    static const IndexIdSet& excludeLiving(Enemies enemies);

    /// A range as long as the limit rectangle means the full screen.
    [[nodiscard]] static EnemyAndAngle SelectEnemies(int range, Vector3 affectPos,
                                                     SelectorList selectorSortTypes,
                                                     const IndexIdSet& excludeIndexIdSet = {});
    [[nodiscard]] static EnemyAndAngle
    SelectEnemiesOnFullScreen(Vector3 affectPos, SelectorList selectorSortTypes,
                              const IndexIdSet& excludeIndexIdSet = {});

    // The best candidate on the ray or in the sector; with none there, the best of all.
    [[nodiscard]] static EnemyAndAngle SelectEnemies(const Ray& ray, int range, Vector3 affectPos,
                                                     SelectorList selectorTypes,
                                                     const IndexIdSet& excludeIndexIdSet = {});
    [[nodiscard]] static EnemyAndAngle
    SelectEnemiesOnFullScreen(const Ray& ray, Vector3 affectPos, SelectorList selectorTypes,
                              const IndexIdSet& excludeIndexIdSet = {});
    [[nodiscard]] static EnemyAndAngle
    SelectTargetEnemyBySector(const Ray& ray, int rangeMax, int rangeX, int rangeZ,
                              float sectorAngleDeg, Vector3 affectPos, SelectorList selectorTypes,
                              const IndexIdSet& excludeIndexIdSet, bool fullScreen);

    /// The nearest living enemy of the first ring of cells that has one, on screen or not.
    [[nodiscard]] static Life<IEnemyNode> getPosNeerEnemyFullScreen(const GridCollisionSystem& grid,
                                                                    Vector3 position,
                                                                    Enemies excludeList = {});

    // Both give the same list, which lasts until the next call of either.
    [[nodiscard]] static const std::vector<int>& GetShuffledIndicesList(int count);
    [[nodiscard]] static const std::vector<int>& GetShuffledEnemyIndexIdList(Enemies enemies);
};

} // namespace zel
