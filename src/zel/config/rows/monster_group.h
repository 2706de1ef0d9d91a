#pragma once

#include "zel/base/ordered_map.h"
#include "zel/config/config_row.h"

#include <vector>

namespace zel::cfg::battle {

/// A group of a wave. Its monsters share the group's rewards evenly.
struct MonsterGroup final : ConfigRow {
    ZEL_CONFIG_ROW(MonsterGroup);

    int Id = 0;
    OrderedMap<int, int> MonsterId; ///< How many of each monster, in spawn order.
    int TeamType = 0;
    std::vector<int> SpawningArea; ///< The first and the last lane; empty stands for 0 and 11.
    float Exp = 0.0F;
    int MonsterTime = 0; ///< Milliseconds between spawns.
    float Silver = 0.0F;
    float Gold = 0.0F;
};

} // namespace zel::cfg::battle
