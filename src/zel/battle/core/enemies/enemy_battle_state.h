#pragma once

namespace zel {

/// What the logic module saves of an enemy, to restore it when the battle is resumed.
struct EnemyBattleState {
    int enemyId = 0;
    float exp = 0.0F;
    float coin = 0.0F;
    float gold = 0.0F;
    float startTime = 0.0F;
    float activeTime = 0.0F;
    /// Health as a fraction of its maximum.
    float healthRatio = 0.0F;
    int psoitionX = 0;
    int positionZ = 0;
};

} // namespace zel
