#pragma once

#include "zel/battle/core/damage/damage_data.h"

#include <vector>

namespace zel {

/// One enemy that a tick hits, and what the hit asks for.
struct HitEnemyData {
    Life<EnemyNode> enemyNode{};
    DamageData damageData{};
};

/// The result of one tick, which `BaseAffect::triggerAffectEvent` applies and reports.
struct AffectExecuteData {
    Vector3 originPosition{};
    float originAngle = 0.0F; ///< Degrees for a buff; for a shape, the sine of half its heading.
    Life<Attributer> attributer{};
    Life<EnemyNode> mainTarget{};
    std::vector<HitEnemyData> hitEnemyDataList{};
    bool isSettlement = true; ///< The tick also raises the settlement events.
};

} // namespace zel
