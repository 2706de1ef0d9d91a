/*
 * Reads a sector's radius and ticks from the affect record.
 */
#include "zel/battle/affects/areas/sector_config.h"

namespace zel {

SectorConfig::SectorConfig(const Ref<AffectData>& data) : ShapeConfig(data) {
    readRadius();
    readTicks();
}

} // namespace zel
