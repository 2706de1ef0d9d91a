/*
 * Reads a circle's radius and tick timing from the affect record.
 */
#include "zel/battle/affects/areas/circle_config.h"

namespace zel {

CircleConfig::CircleConfig(const Ref<AffectData>& data) : ShapeConfig(data) {
    readRadius();
    readTicks();
}

} // namespace zel
