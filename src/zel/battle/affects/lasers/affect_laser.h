#pragma once

#include "zel/battle/affects/lasers/base_laser.h"
#include "zel/battle/affects/lasers/laser_config.h"
#include "zel/battle/affects/typed_shape.h"

namespace zel {

/// A fixed beam that shakes the scene with each tick. Of a reflected laser's segments only the
/// first raises settlement events.
class AffectLaser : public TypedShape<LaserConfig, BaseLaser> {
public:
    [[nodiscard]] AffectExecuteData executeAffect() override;

    int splitLevel = 0;
    int edgeReflexCount = 0;

protected:
    void setUp() override;
};

} // namespace zel
