#pragma once

#include "zel/battle/affects/enemy_list.h"
#include "zel/battle/affects/lasers/beam_config.h"

namespace zel {

/// The settings of a laser between two enemies.
class LaserConnectConfig : public BeamConfig {
public:
    explicit LaserConnectConfig(const Ref<BulletData>& data);

    // A position serves only when its enemy has been released before the activation.
    Life<EnemyNode> startTarget;
    Vector3 startPosition{};
    Life<EnemyNode> endTarget;
    Vector3 endPosition{};

    // For the logic module.
    int sqrtSpeed = 200;
    SharedEnemyList excludeEnemyList = std::make_shared<EnemyList>();
    Action<> nextConnectCallback;
};

} // namespace zel
