/*
 * Keeps a beam stretched between two ends. Setting up fixes both ends and lays the beam; while it
 * runs, the ends are read again at intervals and the beam is laid anew. When an end has no living
 * enemy a flag stops these updates, and the beam keeps its last place.
 */
#include "zel/battle/affects/lasers/affect_laser_connect.h"

#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/scene/transform.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/services/math/vector_util.h"

namespace zel {
namespace {

constexpr float kAuthoredLength = 1000.0F; ///< Of the main effect.

} // namespace

void AffectLaserConnect::savedFields(SavedFields& fields) {
    fields("electricSize", electricSize);
}

void AffectLaserConnect::setUp() {
    const LaserConnectConfig& config = settings();
    startTarget = config.startTarget;
    endTarget = config.endTarget;
    // Cleared for each use, or a beam that froze before would not follow its new targets.
    isTargetDead = false;
    startConnectTime = BattleTime::time();
    const std::span<const Life<EnemyNode>> excluded = membersOf(config.excludeEnemyList);
    hitEnemyList.assign(excluded.begin(), excluded.end());

    // A target's body takes precedence over the configured point, which serves only when there is
    // no target.
    startPosition = startTarget ? startTarget->getBodyPosition() : config.startPosition;
    endPosition = endTarget ? endTarget->getBodyPosition() : config.endPosition;
    lay();
}

/// A frozen beam raises no timed events either. It is left to its timing routine.
void AffectLaserConnect::update() {
    if (!isTargetDead) {
        BaseAffect::update();
    }
}

void AffectLaserConnect::updateRunning() {
    if (isDueAfter(kAimPeriod)) {
        // Both ends are followed before the beam is laid, so in the pass that finds one gone the
        // other still moves a last time.
        follow(startTarget, startPosition);
        follow(endTarget, endPosition);
        lay();
    }
}

void AffectLaserConnect::follow(const Life<EnemyNode>& enemy, Vector3& end) {
    if (enemy && enemy->isLiving()) {
        end = enemy->getBodyPosition();
    } else {
        // The end keeps its last position. A null target counts as gone too, so a beam between
        // fixed points freezes at its first aim.
        isTargetDead = true;
    }
}

void AffectLaserConnect::lay() {
    curAngle = VectorUtil::getAngle(startPosition, endPosition);
    heading(curAngle);
    transform().position(startPosition);
    electricSize.x = math::distance(startPosition, endPosition);
    resizeCollider(electricSize);
    // The effect is stretched from its authored length: a distance of 500 gives a scale of 0.5.
    scale(mainEffNode(), {electricSize.x / kAuthoredLength, 1.0F, 1.0F});
    place(startEffect(), startPosition);
    place(endEffect(), endPosition);
}

AffectExecuteData AffectLaserConnect::executeAffect() {
    return hitNearestFirst(endTarget);
}

} // namespace zel
