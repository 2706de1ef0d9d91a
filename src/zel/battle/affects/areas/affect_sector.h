#pragma once

#include "zel/battle/affects/areas/sector_config.h"
#include "zel/battle/affects/typed_shape.h"

namespace zel {

/// A sector that faces the configuration's `originAngle`.
class AffectSector : public TypedShape<SectorConfig> {
public:
    [[nodiscard]] AffectExecuteData executeAffect() override;

    EnemyList hitEnemyList; ///< For the logic module; empty at each activation.

protected:
    void setUp() override;
};

} // namespace zel
