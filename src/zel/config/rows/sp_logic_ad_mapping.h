#pragma once

#include "zel/config/config_row.h"

namespace zel::cfg::battle {

/// One special-logic id that buffs and skill events may name.
struct SpLogicAdMapping final : ConfigRow {
    ZEL_CONFIG_ROW(SpLogicAdMapping);

    int Id = 0;
};

} // namespace zel::cfg::battle
