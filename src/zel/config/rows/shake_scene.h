#pragma once

#include "zel/config/config_row.h"

namespace zel::cfg::battle {

/// The scene shake of a shape or projectile effect.
struct ShakeScene final : ConfigRow {
    ZEL_CONFIG_ROW(ShakeScene);

    int ShakeLevel = 0;
    int ShakeDelay = 0;
};

} // namespace zel::cfg::battle
