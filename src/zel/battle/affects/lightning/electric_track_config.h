#pragma once

#include "zel/battle/affects/enemy_list.h"
#include "zel/battle/affects/lightning/target.h"
#include "zel/battle/affects/shape_config.h"

#include <optional>

namespace zel {

/// The settings of one hop of chain lightning.
class ElectricTrackConfig : public ShapeConfig {
public:
    explicit ElectricTrackConfig(const Ref<AffectData>& data);

    // Each position serves when its target gives none.
    std::optional<Target> startTarget;
    Vector3 startPosition{};
    Life<EnemyNode> endTarget;
    Vector3 endPosition{};

    int sqrtSpeed = 200; ///< The journey takes the square root of the distance over this.
    SharedEnemyList excludeEnemyList = std::make_shared<EnemyList>();

    /// Called once, shortly after the arrival. It may be set after the activation.
    Action<> nextConnectCallback;
};

} // namespace zel
