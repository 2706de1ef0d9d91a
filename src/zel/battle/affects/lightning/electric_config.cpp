/*
 * Builds a beam's settings so that it ends 0.25 seconds after its ticks.
 */
#include "zel/battle/affects/lightning/electric_config.h"

namespace zel {

ElectricConfig::ElectricConfig(const Ref<AffectData>& data) : ShapeConfig(data) {
    readTicks(0.25F);
}

} // namespace zel
