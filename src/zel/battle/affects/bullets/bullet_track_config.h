#pragma once

#include "zel/battle/affects/base_affect_config.h"
#include "zel/battle/affects/enemy_list.h"

namespace zel {

/// The settings of a homing bullet.
class BulletTrackConfig : public BaseAffectConfig {
public:
    explicit BulletTrackConfig(const Ref<BulletData>& data);

    Ref<BulletData> affectData;
    Life<EnemyNode> targetEnemy; ///< The first target.
    int bulletSpeed = 1000;      ///< Units per second.

    /// With a positive `targetMaxCount` the bullet ends at that many hits on its targets, which
    /// count only if it has `TargetMainHit` events. Otherwise it rebounds after any hit.
    int reboundMaxNum = 0;
    int targetMaxCount = 0;

    float hitDelayTime = 0.05F; ///< How long it holds still after a hit.

    /// Enemies that count as hit already. The bullet uses this very list as its hit list.
    SharedEnemyList excludeEnemyList = std::make_shared<EnemyList>();

    bool disappearOutOfRange = true;
    float deltaAngle = 60.0F; ///< The turn rate at first, in degrees per second.
    int deltaAngleSpeed = 2;  ///< Its growth with each frame, however long.

    /// Having hit every enemy, it ends rather than starting over.
    bool autoRecoveryNoTarget = false;
};

} // namespace zel
