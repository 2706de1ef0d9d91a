/*
 * Reads the ticks and the size, and leaves the end time alone.
 */
#include "zel/battle/affects/lasers/affect_laser_once_config.h"

namespace zel {

AffectLaserOnceConfig::AffectLaserOnceConfig(const Ref<BulletData>& data) : BeamConfig(data) {
    readSize();
}

} // namespace zel
