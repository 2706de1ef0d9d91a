#pragma once

#include "zel/config/config_row.h"

#include <vector>

namespace zel::cfg::battle {

/// Battle-wide constants. The battle reads only the first row of their table.
struct ConstantsBattle final : ConfigRow {
    ZEL_CONFIG_ROW(ConstantsBattle);

    int Key = 0;
    int MonsterAtkMin = 0;
    int MonsterSpeedMin = 0;
    int MonsterCreateAudioCd = 0; ///< Milliseconds between two enemy-appearance sounds, at least.
    std::vector<int> WallDestructionHp;
};

} // namespace zel::cfg::battle
