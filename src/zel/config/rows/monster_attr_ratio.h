#pragma once

#include "zel/config/config_row.h"

namespace zel::cfg::battle {

/// A level's scaling of one monster. The logic module supplies these rows; no table holds them.
struct MonsterAttrRatio final : ConfigRow {
    ZEL_CONFIG_ROW(MonsterAttrRatio);

    int MonsterId = 0;
    const Monster* MonsterId_Ref = nullptr;
    int MaxHealthPointGain = 0; ///< In ten-thousandths, on top of the whole.
    int AttackGain = 0;         ///< In ten-thousandths, on top of the whole.
};

} // namespace zel::cfg::battle
