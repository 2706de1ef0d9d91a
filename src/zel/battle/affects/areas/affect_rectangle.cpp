/*
 * Hits the enemies in a rectangle and thins out the hit effects by its area. `setUp` works out the
 * limit once per activation, and each tick turns it into a step for the number of enemies found.
 */
#include "zel/battle/affects/areas/affect_rectangle.h"

#include "zel/base/numbers.h"
#include "zel/platform/scene/transform.h"

namespace zel {

void AffectRectangle::awake() {
    m_templateAngles = transform().localEulerAngles();
}

/// Only some emitters turn it, and the others take it from the same pool.
void AffectRectangle::onDisable() {
    // An object disabled while still active keeps the angle its caller gave it.
    if (!isActive) {
        transform().localEulerAngles(m_templateAngles);
    }
}

void AffectRectangle::setUp() {
    const Vector2 size = settings().size;
    currentArea = size.x * size.y;
    // A 500 by 200 area is 100000, so the ratio passed on is 2. A limit of 24 would make
    // `effectRate` 2.
    effectLimit = effectLimitFor(currentArea / BaseArea, BaseCount);
    effectRate = toFloat(effectLimit) / toFloat(BaseCount);
    scaleEffectToSize(size);
}

AffectExecuteData AffectRectangle::executeAffect() {
    const EnemyList& enemies = gatherEnemies();
    AffectExecuteData tick =
        hitAll(enemies, {.knockback = Knockback::FromCentre,
                         .effectStep = effectStepFor(countOf(enemies), effectLimit)});
    for (HitEnemyData& hit : tick.hitEnemyDataList) {
        hit.damageData.knockbackAbsolute = settings().knockbackAbsolute;
    }
    return tick;
}

} // namespace zel
