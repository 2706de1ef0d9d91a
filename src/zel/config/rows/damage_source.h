#pragma once

#include "zel/config/config_row.h"
#include "zel/config/enums/unit_enums.h"

namespace zel::cfg::battle {

/// Where the damage or heal amount of a buff or an effect starts.
struct DamageSource final : ConfigRow {
    ZEL_CONFIG_ROW(DamageSource);

    AffectTargetType Type{}; ///< Whose attribute is taken.
    DamageSourceType Attr{};
};

} // namespace zel::cfg::battle
