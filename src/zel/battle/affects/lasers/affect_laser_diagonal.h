#pragma once

#include "zel/battle/affects/lasers/base_laser.h"
#include "zel/battle/affects/lasers/laser_diagonal_config.h"
#include "zel/battle/affects/typed_shape.h"

namespace zel {

/// A beam from a fixed origin to the enemy that its skill shares between several beams. With no
/// enemy on screen it collapses.
class AffectLaserDiagonal : public TypedShape<LaserDiagonalConfig, BaseLaser> {
public:
    [[nodiscard]] AffectExecuteData executeAffect() override;

    void updateTarget();

    int targetIndexId = 0; ///< Of the enemy last aimed at.

protected:
    void setUp() override;
    void updateRunning() override;

private:
    [[nodiscard]] static Life<EnemyNode> sharedTarget(const LaserDiagonalConfig& config);
};

} // namespace zel
