#pragma once

#include "zel/base/color.h"

/// How an actor flashes when it is hit, until it is told otherwise. The battle's other constants
/// are in battle_constants.h, which includes these.

namespace zel::BattleConstants {

inline constexpr Color DefaultHitColor{0.85F, 0.0F, 0.0F, 1.0F};
inline constexpr float DefaultHitEffectGlow = 5.0F;

} // namespace zel::BattleConstants
