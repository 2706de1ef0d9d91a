#pragma once

#include "zel/config/config_row.h"
#include "zel/config/enums/unit_enums.h"

namespace zel::cfg::battle {

/// A damage bonus against a status. None of the battle's tables holds it.
struct BuffIncreaseDamageAttr final : ConfigRow {
    ZEL_CONFIG_ROW(BuffIncreaseDamageAttr);

    StatusType Status{};
    int Value = 0;
};

} // namespace zel::cfg::battle
