#pragma once

#include "zel/battle/affects/lasers/beam_config.h"

namespace zel {

/// The settings of a fixed laser, or of one segment of a reflected one.
class LaserConfig : public BeamConfig {
public:
    explicit LaserConfig(const Ref<BulletData>& data);

    Vector3 endPosition{}; ///< Zero for a beam that is `size.x` long.

    // For the skill that places the segments.
    int reboundMaxNum = 0;
    int throughMaxNum = 0;
    int edgeReflexMaxNum = 0;
    int splitNum = 0;
    float splitAngle = 0.0F;

    // Set by that skill. They lower the damage.
    int splitLevel = 0;
    int edgeReflexCount = 0;
};

} // namespace zel
