#pragma once

#include "zel/base/ordered_set.h"
#include "zel/base/rect.h"
#include "zel/base/ref.h"
#include "zel/battle/collision/fwd.h"
#include "zel/battle/units/fwd.h"

#include <vector>

namespace zel {

class GpuFloatingDigitsAnim;
class Transform;

/// The battle's scene, which the logic module keeps: its bounds, its layers and who is in it.
///
/// World x runs across the screen and z up it, away from the wall; a rectangle holds z in its y.
/// Lists are the module's own and follow the field, so a loop that hits or spawns enemies walks
/// them by index or copies them first.
class IDefenceLayer {
public:
    virtual ~IDefenceLayer() = default;

    /// The world z of the wall line.
    [[nodiscard]] virtual float getDefencerY() = 0;

    /// The battle's one grid, which the module updates each frame.
    [[nodiscard]] virtual GridCollisionSystem& getGridCollisionSystem() = 0;

    [[nodiscard]] virtual const OrderedSet<int>& getBossIndexIds() = 0;
    [[nodiscard]] virtual const OrderedSet<int>& getEliteIndexIds() = 0;

    /// The visible area.
    [[nodiscard]] virtual Rect getEnemyLimitRect() = 0;

    /// Null when there is none.
    [[nodiscard]] virtual Life<IEnemyNode> getEnemyByIndexId(int indexId) = 0;

    /// The length of `getActiveEnemyIndexIds`.
    [[nodiscard]] virtual int getAllEnmeyCount() = 0;
    [[nodiscard]] virtual const std::vector<int>& getActiveEnemyIndexIds() = 0;

    /// Every enemy on the field, the dying included.
    [[nodiscard]] virtual const std::vector<Life<IEnemyNode>>& getEnemies() = 0;

    [[nodiscard]] virtual Ref<GpuFloatingDigitsAnim> getFloatingDigitsManager() = 0;

    // The parents of damage labels and enemies' lasers, of ordinary effects, of effects on the
    // ground, of those in front of the wall, of moving rectangles, and of hit effects.
    [[nodiscard]] virtual Ref<Transform> getDamageLayerTransform() = 0;
    [[nodiscard]] virtual Ref<Transform> getAffectLayerTransform() = 0;
    [[nodiscard]] virtual Ref<Transform> getAffectGroundLayerTransform() = 0;
    [[nodiscard]] virtual Ref<Transform> getAheadWallLayerTransform() = 0;
    [[nodiscard]] virtual Ref<Transform> getBattlefieldLayerTransform() = 0;
    [[nodiscard]] virtual Ref<Transform> getEffectLayerTransform() = 0;

    /// The lowest and then the highest corner of the area in which bullets bounce.
    [[nodiscard]] virtual const std::vector<Ref<Transform>>& getEdgeReflexPoints() = 0;

    /// `getEnemies`, as nodes.
    [[nodiscard]] virtual const std::vector<Life<EnemyNode>>& getAllEnemy() = 0;

    /// The lowest and then the highest corner of the area in which enemies move.
    [[nodiscard]] virtual const std::vector<Ref<Transform>>& getEnemyLimitPointsList() = 0;

    /// The enemy has left the battle for good: drop it from every list.
    virtual void removeEnemy(EnemyNode& enemyNode) = 0;

    /// The world positions of `getEnemyLimitPointsList`.
    [[nodiscard]] virtual const std::vector<Vector3>& getEnemyLimitPointsVecList() = 0;

    /// The wall. Its top edge is the front that enemies attack.
    [[nodiscard]] virtual Rect getDefencerNodeRect() = 0;
    [[nodiscard]] virtual Life<Attributer> getDefencerAttributer() = 0;

    // The summoned units: all, on the ground and in the air.
    [[nodiscard]] virtual const std::vector<Life<Attributer>>& getCallAttributerList() = 0;
    [[nodiscard]] virtual const std::vector<Life<Attributer>>& getCallGroundAttributerList() = 0;
    [[nodiscard]] virtual const std::vector<Life<Attributer>>& getCallSkyAttributerList() = 0;

    /// Its world z is the row from which tiling bullets and mines are laid out.
    [[nodiscard]] virtual Ref<Transform> getBulletTilingPoint() = 0;

    /// The world z below which an enemy has appeared.
    [[nodiscard]] virtual int getEnemyActiveZ() = 0;

    /// The number of layers of an elite's health bar; 0 or less shows none.
    [[nodiscard]] virtual int GetEnemyMaxHpNum(int enemyId) = 0;
};

} // namespace zel
