#pragma once

#include "zel/base/ordered_map.h"
#include "zel/battle/core/bridge/defence_layer.h"
#include "zel/battle/core/fwd.h"
#include "zel/platform/graphics/fwd.h"
#include "zel/platform/scene/scene_object.h"

#include <memory>

namespace zel::sample {

/// The battle's scene: a portrait screen of ground around the origin, with the wall near its
/// bottom, and the register of the enemies on it.
///
/// Every layer is turned +90° about x. So its local x and y are world x and z, and a local
/// rotation about z is a heading on the ground.
class Field : public IDefenceLayer {
public:
    static constexpr Rect kScreen{-540.0F, -960.0F, 1080.0F, 1920.0F};
    static constexpr Rect kWall{-540.0F, -700.0F, 1080.0F, 100.0F};
    static constexpr Rect kEnemyArea{-540.0F, -600.0F, 1080.0F, 1560.0F}; ///< Above the wall.
    static constexpr float kTilingZ = -550.0F;
    static constexpr int kEnemyActiveZ = 900;

    Field();
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    /// Destroys the layers, with all that is on them.
    ~Field() override;

    [[nodiscard]] Ref<SceneObject> root() const { return m_root; }
    /// The main camera, if the scene had one; else one that sees `kScreen` from above.
    [[nodiscard]] Ref<Camera> camera() const { return m_camera; }
    [[nodiscard]] Ref<Transform> enemyLayer() const { return m_enemyLayer; }
    [[nodiscard]] Ref<Transform> defenderLayer() const { return m_defenderLayer; }

    /// Registers an enemy that has turned active; both handles are to the same node.
    /// The core calls `removeEnemy` when it is gone.
    void addEnemy(const Life<EnemyNode>& node, const Life<IEnemyNode>& target,
                  const AttributerData& record);

    float getDefencerY() override { return kWall.yMax(); }
    GridCollisionSystem& getGridCollisionSystem() override { return deref(grid); }
    const OrderedSet<int>& getBossIndexIds() override { return m_bossIds; }
    const OrderedSet<int>& getEliteIndexIds() override { return m_eliteIds; }
    Rect getEnemyLimitRect() override { return kEnemyArea; }
    Life<IEnemyNode> getEnemyByIndexId(int indexId) override {
        return m_targetsById.valueOr(indexId);
    }
    int getAllEnmeyCount() override { return static_cast<int>(m_indexIds.size()); }
    const std::vector<int>& getActiveEnemyIndexIds() override { return m_indexIds; }
    const std::vector<Life<IEnemyNode>>& getEnemies() override { return m_targets; }
    const std::vector<Life<EnemyNode>>& getAllEnemy() override { return m_nodes; }
    void removeEnemy(EnemyNode& enemyNode) override;

    Ref<GpuFloatingDigitsAnim> getFloatingDigitsManager() override { return floatingDigits; }
    Ref<Transform> getDamageLayerTransform() override { return m_damageLayer; }
    Ref<Transform> getAffectLayerTransform() override { return m_affectLayer; }
    Ref<Transform> getAffectGroundLayerTransform() override { return m_groundLayer; }
    Ref<Transform> getAheadWallLayerTransform() override { return m_aheadWallLayer; }
    Ref<Transform> getBattlefieldLayerTransform() override { return m_battlefieldLayer; }
    Ref<Transform> getEffectLayerTransform() override { return m_effectLayer; }

    const std::vector<Ref<Transform>>& getEdgeReflexPoints() override { return m_edgePoints; }
    const std::vector<Ref<Transform>>& getEnemyLimitPointsList() override { return m_limitPoints; }
    const std::vector<Vector3>& getEnemyLimitPointsVecList() override { return m_limitPositions; }
    Ref<Transform> getBulletTilingPoint() override { return m_tilingPoint; }
    int getEnemyActiveZ() override { return kEnemyActiveZ; }
    Rect getDefencerNodeRect() override { return kWall; }
    Life<Attributer> getDefencerAttributer() override { return wallUnit; }

    const std::vector<Life<Attributer>>& getCallAttributerList() override { return summons; }
    const std::vector<Life<Attributer>>& getCallGroundAttributerList() override {
        return groundSummons;
    }
    const std::vector<Life<Attributer>>& getCallSkyAttributerList() override { return skySummons; }
    int GetEnemyMaxHpNum(int enemyId) override { return healthBarLayers.valueOr(enemyId, 1); }

    // What the game puts on the field.
    std::shared_ptr<GridCollisionSystem> grid;
    /// Plain squares, until `useGeneratedAtlas` gives them a font.
    Ref<GpuFloatingDigitsAnim> floatingDigits;
    Life<Attributer> wallUnit;
    std::vector<Life<Attributer>> summons;
    std::vector<Life<Attributer>> groundSummons;
    std::vector<Life<Attributer>> skySummons;
    OrderedMap<int, int> healthBarLayers; ///< By monster id, for elites with more than one.

private:
    [[nodiscard]] Ref<Transform> addLayer(std::string name) const;

    // Layers from the bottom up.
    Ref<SceneObject> m_root = SceneObject::create("Battle");
    Ref<Transform> m_battlefieldLayer = addLayer("BattlefieldLayer");
    Ref<Transform> m_groundLayer = addLayer("AffectGroundLayer");
    Ref<Transform> m_enemyLayer = addLayer("EnemyLayer");
    Ref<Transform> m_aheadWallLayer = addLayer("AheadWallLayer");
    Ref<Transform> m_defenderLayer = addLayer("DefenderLayer");
    Ref<Transform> m_affectLayer = addLayer("AffectLayer");
    Ref<Transform> m_effectLayer = addLayer("EffectLayer");
    Ref<Transform> m_damageLayer = addLayer("DamageLayer");

    std::vector<Ref<Transform>> m_edgePoints;
    std::vector<Ref<Transform>> m_limitPoints;
    std::vector<Vector3> m_limitPositions;
    Ref<Transform> m_tilingPoint;
    Ref<Camera> m_camera;

    // Three views of the same enemies, in order of arrival.
    std::vector<int> m_indexIds;
    std::vector<Life<EnemyNode>> m_nodes;
    std::vector<Life<IEnemyNode>> m_targets;

    OrderedMap<int, Life<IEnemyNode>> m_targetsById;
    OrderedSet<int> m_bossIds;
    OrderedSet<int> m_eliteIds;
};

} // namespace zel::sample
