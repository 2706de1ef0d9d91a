/*
 * Turns the sector to its configured angle at set-up, then hits the gathered enemies on each
 * execution.
 */
#include "zel/battle/affects/areas/affect_sector.h"

namespace zel {

void AffectSector::setUp() {
    heading(settings().originAngle);
    hitEnemyList.clear();
}

AffectExecuteData AffectSector::executeAffect() {
    return hitAll(gatherEnemies(), {.knockback = Knockback::FromCentre});
}

} // namespace zel
