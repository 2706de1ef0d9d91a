#pragma once

#include "zel/base/vector.h"
#include "zel/battle/core/fwd.h"

namespace zel {

/// Shows a hit or a heal as floating digits at a world position: a number, or the word for a miss,
/// a block or an immune target. One that amounts to nothing is not shown.
class FloatingTextHelper {
public:
    FloatingTextHelper() = delete;

    static void ShowEnemyHurt(Vector3 position, const DamageData& damageData,
                              const TakeDamageData& takeDamageData);
    static void ShowWallHurt(Vector3 position, const DamageData& damageData,
                             const TakeDamageData& takeDamageData);
    static void ShowEnemyHeal(Vector3 position, const HealData& healData,
                              const TakeHealData& takeHealData);
    static void ShowWallHeal(Vector3 position, const HealData& healData,
                             const TakeHealData& takeHealData);
};

} // namespace zel
