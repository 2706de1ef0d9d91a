/*
 * Reads a ring's radius and ticks, with automatic collider sizing off.
 */
#include "zel/battle/affects/areas/ring_config.h"

namespace zel {

RingConfig::RingConfig(const Ref<AffectData>& data) : ShapeConfig(data) {
    autoSetCollider = false;
    readRadius();
    readTicks();
}

} // namespace zel
