/*
 * Takes the thickness from the attributes and ends soon after the ticks.
 */
#include "zel/battle/affects/lasers/laser_track_config.h"

namespace zel {

LaserTrackConfig::LaserTrackConfig(const Ref<BulletData>& data) : BeamConfig(data) {
    readSize();
    endWithTicks();
}

} // namespace zel
