#pragma once

#include "zel/battle/affects/lasers/affect_laser_once_config.h"
#include "zel/battle/affects/lasers/base_laser.h"
#include "zel/battle/affects/typed_shape.h"

namespace zel {

/// A beam that is laid once. In a crowd all are hurt, but only some get a hit effect.
class AffectLaserOnce : public TypedShape<AffectLaserOnceConfig, BaseLaser> {
public:
    /// A beam of this length and width shows about this many hit effects in a tick at most.
    static constexpr float BaseLength = 1000.0F;
    static constexpr float BaseWidth = 50.0F;
    static constexpr int BaseCount = 15;

    [[nodiscard]] AffectExecuteData executeAffect() override;

    Vector3 startPosition{};
    Vector3 endPosition{};
    Life<EnemyNode> endTarget;
    int effectLimit = 0;
    float sampleStep = 1.0F; ///< In the last tick, one enemy in this many got a hit effect.

protected:
    void setUp() override;
};

} // namespace zel
