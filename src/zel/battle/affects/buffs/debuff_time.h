#pragma once

#include "zel/battle/core/fwd.h"
#include "zel/config/enums/unit_enums.h"

namespace zel {

/// How long a debuff of `duration` lasts, after the caster's rate and the target's resistances.
/// Resistance never lengthens it, and a total of 1 or more leaves nothing. The total is taken in
/// whole ten-thousandths, the unit of the configuration.
[[nodiscard]] float debuffTime(float duration, cfg::battle::StatusType status,
                               const AttributesData& caster, const AttributesData& target);

} // namespace zel
