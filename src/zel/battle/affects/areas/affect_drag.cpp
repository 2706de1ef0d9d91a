/*
 * Hits the enemies in a rectangle and adds a drag to each hit, with force and time read from the
 * affect's attributes on every tick.
 */
#include "zel/battle/affects/areas/affect_drag.h"

#include "zel/base/numbers.h"
#include "zel/battle/core/attributes/affect_attr_data.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/effects/affect_data.h"

#include <algorithm>

namespace zel {

void AffectDrag::setUp() {
    scaleEffectToSize(settings().size);
    endTime = BattleTime::time() + settings().endTime;
}

AffectExecuteData AffectDrag::executeAffect() {
    using cfg::battle::AttrAffectType;
    const AffectAttrData& attributes = *affectData->attributes();
    const int force = attributes.getAttrIntValue(AttrAffectType::Gravity);
    const float fullSeconds =
        millisecondsToSeconds(attributes.getAttrIntValue(AttrAffectType::GravityTime));
    // Cuts the drag to what is left of the area's life: a `GravityTime` of 2000 ms gives 2 s early
    // on, but 0.5 s when the area ends in 0.5 s. Both terms are in battle time, so `endTime` must
    // be too.
    const float seconds = std::min(fullSeconds, endTime - BattleTime::time());

    AffectExecuteData tick = hitAll(gatherEnemies(), {.knockback = Knockback::None});
    for (HitEnemyData& hit : tick.hitEnemyDataList) {
        hit.damageData.gravityForce = force;
        hit.damageData.gravityDuration = seconds;
    }
    return tick;
}

} // namespace zel
