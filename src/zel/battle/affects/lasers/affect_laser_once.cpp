/*
 * Fixes both ends of a beam at activation and, on each tick, passes all the gathered enemies to
 * the hit. The beam's area sets a limit on hit effects, from which each tick derives its step.
 */
#include "zel/battle/affects/lasers/affect_laser_once.h"

#include "zel/base/numbers.h"
#include "zel/battle/units/enemies/enemy_node.h"

namespace zel {

void AffectLaserOnce::setUp() {
    const AffectLaserOnceConfig& config = settings();
    startPosition = config.originPosition;
    endTarget = config.endTarget;
    endPosition =
        endTarget && endTarget->isLiving() ? endTarget->getBodyPosition() : config.endPosition;
    aimBeam(startPosition, endPosition);

    const float length = math::distance(startPosition, endPosition);
    // A beam 500 long and 100 wide gives 0.5 * 2 = 1, the same share as one of 1000 by 50.
    effectLimit = effectLimitFor((length / BaseLength) * (config.size.y / BaseWidth), BaseCount);
}

AffectExecuteData AffectLaserOnce::executeAffect() {
    const EnemyList& enemies = gatherEnemies();
    sampleStep = effectStepFor(countOf(enemies), effectLimit);
    return hitAll(
        enemies,
        {.knockback = Knockback::AlongHeading, .mainTarget = endTarget, .effectStep = sampleStep});
}

} // namespace zel
