#pragma once

#include "zel/battle/affects/base_affect_config.h"
#include "zel/battle/affects/enemy_list.h"

#include <string>

namespace zel {

/// What the configurations of bullets and area bullets share. A copy shares the exclude list.
class ProjectileConfig : public BaseAffectConfig {
public:
    Ref<BulletData> affectData;
    std::string prefabPath; ///< Empty for the record's template.
    int bulletSpeed = 1000; ///< The top speed, in units per second.
    int edgeReflexMaxNum = 0;
    float hitDelayTime = 0.05F; ///< How long it holds still after a hit.

    /// Enemies that count as hit already. The projectile uses this very list as its hit list.
    SharedEnemyList excludeEnemyList = std::make_shared<EnemyList>();

protected:
    /// Also reads the radius, turns `autoSetCollider` off, and scales in and out.
    explicit ProjectileConfig(const Ref<BulletData>& data);
};

} // namespace zel
