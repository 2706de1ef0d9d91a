/*
 * Finds how long going out takes: both run together, so 0.3 s and 0.5 s give 0.5.
 */
#include "zel/battle/affects/effects/effect_config.h"

#include <algorithm>

namespace zel {

float outTimeOf(const FadeInOutConfig& fade, const ScaleInOutConfig& scale) {
    return std::max(fade.fadeOutEnable ? fade.fadeOutTime : 0.0F,
                    scale.scaleOutEnable ? scale.scaleOutTime : 0.0F);
}

} // namespace zel
