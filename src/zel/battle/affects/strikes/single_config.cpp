/*
 * Builds a single strike's settings: no automatic collider, and an end 0.25 seconds after the
 * ticks.
 */
#include "zel/battle/affects/strikes/single_config.h"

#include "zel/battle/core/effects/affect_data.h"

namespace zel {

SingleConfig::SingleConfig(const Ref<AffectData>& data) : BaseAffectConfig(data), affectData(data) {
    autoSetCollider = false;
    readTiming(*data);
    endAfterTicks(0.25F);
}

} // namespace zel
