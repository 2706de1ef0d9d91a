/*
 * Turns automatic collider sizing off and reads only the tick timing.
 */
#include "zel/battle/affects/areas/full_config.h"

namespace zel {

FullConfig::FullConfig(const Ref<AffectData>& data) : ShapeConfig(data) {
    autoSetCollider = false;
    readTicks(0.25F);
}

} // namespace zel
