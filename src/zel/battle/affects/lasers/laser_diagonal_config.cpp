/*
 * Reads the size and ends the laser shortly after its ticks.
 */
#include "zel/battle/affects/lasers/laser_diagonal_config.h"

namespace zel {

LaserDiagonalConfig::LaserDiagonalConfig(const Ref<BulletData>& data) : BeamConfig(data) {
    readSize();
    endWithTicks();
}

} // namespace zel
