#pragma once

#include "zel/battle/affects/lasers/beam_config.h"

namespace zel {

/// The settings of a beam from `originPosition` to an enemy or a point.
class AffectLaserOnceConfig : public BeamConfig {
public:
    explicit AffectLaserOnceConfig(const Ref<BulletData>& data);

    Vector3 startPosition{}; ///< For the logic module.
    Vector3 endPosition{};   ///< Serves unless `endTarget` is alive.
    Life<EnemyNode> endTarget;
};

} // namespace zel
