#pragma once

#include "zel/battle/affects/shape_config.h"

namespace zel {

/// The settings of a lightning beam.
class ElectricConfig : public ShapeConfig {
public:
    explicit ElectricConfig(const Ref<AffectData>& data);

    Life<EnemyNode> startEnemy;
    Life<EnemyNode> targetEnemy;
    float width = 10.0F;
};

} // namespace zel
