/*
 * Hits the enemies in a round area, by one of two paths. Any owner but an enemy goes through
 * `hitAll`, which returns a tick for the caller to apply. An enemy's circle deals its damage on
 * the spot in `hitForEnemy` and returns an empty tick.
 */
#include "zel/battle/affects/areas/affect_circle.h"

#include "zel/battle/affects/defence_util.h"
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/scene/transform.h"

namespace zel {

void AffectCircle::setUp() {
    scaleEffectToRadius(settings().radius);
    reachEnemiesIfOwnedByOne();
}

AffectExecuteData AffectCircle::executeAffect() {
    if (isOwnedByEnemy()) {
        hitForEnemy();
        return {};
    }
    return hitAll(gatherEnemies(), {.knockback = Knockback::FromCentre});
}

void AffectCircle::hitForEnemy() {
    const int activation = indexId;
    // The wall sends the circle to its pool, and the tick goes on from where it stood.
    const Vector3 centre = position();
    const float angle = heading();

    // Takes the list out of the member while hits run, so a nested tick on this object cannot
    // change the list being walked.
    std::vector<Life<Attributer>> units = std::exchange(m_spareUnits, {});
    affectCollider()->GetCurrentCollisions(units);
    for (const Life<Attributer>& unit : units) {
        if (!canGoOn(activation) || !unit || !unit->attributerData()) {
            continue;
        }
        if (unit->attributerType() == cfg::battle::AttributerType::Wall) {
            // A circle never hits its own owner, though the owner may well stand inside it.
            hitWall(*unit, centre);
        } else if (const Life<EnemyNode> enemy = asLivingEnemy(unit); enemy && unit != attributer) {
            hitFellowEnemy(enemy, centre, angle);
        }
    }
    m_spareUnits = std::move(units);
}

void AffectCircle::hitWall(Attributer& wall, Vector3 centre) {
    const int activation = indexId;
    affectHitEffect(centre);
    wall.takeDamage(attributer, buildHit(wall));
    // The wall's damage may already have ended this activation, and recovering then would hit
    // whatever the object is used for next.
    if (isStill(activation)) {
        recoveryAffect();
    }
}

void AffectCircle::hitFellowEnemy(const Life<EnemyNode>& enemy, Vector3 centre, float angle) {
    const int activation = indexId;
    raiseEvent(EventType::AffectHit, [&] {
        return DefenceUtil::getTriggerData(*this, settings().originPosition, settings().originAngle,
                                           centre, angle, enemy);
    });
    // The event comes before the damage, and its handlers may remove the enemy or end the circle,
    // so both are tested again.
    if (enemy && canGoOn(activation)) {
        DamageData damage = buildHit(*enemy);
        // Points from the centre to the enemy: an offset of (30, 40, 0) gives (0.6, 0.8, 0). An
        // enemy right on the centre gets the zero vector.
        damage.knockbackDirection = math::normalized(enemy->transform().position() - centre);
        enemy->takeDamage(attributer, damage);
    }
}

} // namespace zel
