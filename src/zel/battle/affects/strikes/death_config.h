#pragma once

#include "zel/battle/affects/shape_config.h"

namespace zel {

/// The settings of an execution, which is a single tick.
class DeathConfig : public ShapeConfig {
public:
    explicit DeathConfig(const Ref<AffectData>& data);

    Life<EnemyNode> targetEnemy;
};

} // namespace zel
