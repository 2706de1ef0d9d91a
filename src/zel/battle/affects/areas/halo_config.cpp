/*
 * Reads a halo's radius, size and ticks; targetAttributer is not set here.
 */
#include "zel/battle/affects/areas/halo_config.h"

namespace zel {

HaloConfig::HaloConfig(const Ref<AffectData>& data) : ShapeConfig(data) {
    readRadius();
    readSize();
    readTicks();
}

} // namespace zel
