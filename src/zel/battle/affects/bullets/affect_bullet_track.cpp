/*
 * Steers a homing bullet towards its target, frame by frame, and decides after a hit whether it
 * goes on. `activeAffect` lets go of the old hit list, `setUp` resets the flight, and
 * `updateRunning` aims, turns, moves and then tests for collisions. A collision records the enemy,
 * raises the events and deals the damage, after which the bullet may end, rebound or pick its next
 * target. The hit list is shared with the configuration, so emptying it affects everyone who holds
 * it.
 */
#include "zel/battle/affects/bullets/affect_bullet_track.h"

#include "zel/base/numbers.h"
#include "zel/battle/affects/defence_util.h"
#include "zel/battle/affects/effects/battle_effect.h"
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/effects/bullet_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/scene/transform.h"
#include "zel/services/device/screen_mgr.h"
#include "zel/services/math/vector_util.h"

namespace zel {

void AffectBulletTrack::activeAffect(Life<Attributer> owner,
                                     std::shared_ptr<BaseAffectConfig> config) {
    // Others may still share the last flight's list, and `AffectStart` may end this flight.
    hitEnemyList = nullptr;
    TypedShape::activeAffect(owner, std::move(config));
}

void AffectBulletTrack::setUp() {
    BulletTrackConfig& config = settings();
    isRunning = true;
    targetEnemy = config.targetEnemy;
    targetCount = 0;
    reboundNum = 0;
    targetAngle = Projectile::kNoTargetAngle;
    curSpeed = toFloat(config.bulletSpeed);
    deltaAngle = config.deltaAngle;
    deltaAngleSpeed = toFloat(config.deltaAngleSpeed);
    hitDelayUnlockTime = 0.0F;
    hitDelayTime = config.hitDelayTime;
    disappearOutOfRange = config.disappearOutOfRange;
    autoRecoveryNoTarget = config.autoRecoveryNoTarget;

    if (config.excludeEnemyList == nullptr) {
        config.excludeEnemyList = std::make_shared<EnemyList>();
    }
    hitEnemyList = config.excludeEnemyList;
    // A new list, since event records of the last flight may still hold the old one.
    mainTargetList = std::make_shared<EnemyList>();

    playTween(Projectile::growFromLaunch(transform()));
    listenForEnter({this, &AffectBulletTrack::collisionEnemy});
    BattleEffect::clearTrails(sceneObject());
    heading(config.originAngle);
}

void AffectBulletTrack::cleanUp() {
    if (hitEnemyList != nullptr) {
        hitEnemyList->clear();
    }
}

bool AffectBulletTrack::isOutScreenFarAway() {
    const Rect canvas = ScreenMgr::canvasSize();
    const Vector3 local = transform().localPosition();
    // On a canvas 1000 wide it is out beyond 1000 from the middle, where a `Projectile` is out
    // beyond 600.
    return math::abs(local.x) > canvas.width || math::abs(local.y) > canvas.height;
}

void AffectBulletTrack::updateRunning() {
    // While it holds still, the turn rate does not grow and no collisions are tested.
    if (BattleTime::time() < hitDelayUnlockTime) {
        return;
    }
    const float seconds = BattleTime::deltaTime();
    curAngle = heading();
    aim();
    turn(seconds);

    const math::SinCos direction = math::sinCosDegrees(curAngle);
    transform().localPosition(transform().localPosition() +
                              Vector3(direction.cos, direction.sin, 0.0F) * curSpeed * seconds);
    heading(curAngle);

    if (disappearOutOfRange && isOutScreenFarAway()) {
        recoveryAffect();
    } else if (const Ref<CollideController> collider = affectCollider()) {
        collider->UpdateCollisions();
    }
}

void AffectBulletTrack::aim() {
    if (!targetEnemy || !targetEnemy->isLiving()) {
        // If no enemy is found either, `targetAngle` keeps its last value and the bullet goes on
        // turning towards that.
        targetEnemy = DefenceUtil::getPosNeerEnemy(position(), membersOf(hitEnemyList));
    }
    if (targetEnemy) {
        targetAngle = VectorUtil::getAngle(position(), targetEnemy->getBodyPosition());
    }
}

// At 60 degrees per second, a frame of 0.02 seconds turns it by 1.2 degrees; a difference no
// larger than that is closed exactly, so it does not swing past. With a growth of 2, the next
// frame's rate is 62.
void AffectBulletTrack::turn(float seconds) {
    if (targetAngle != Projectile::kNoTargetAngle && targetAngle != curAngle) {
        const float step = deltaAngle * seconds;
        curAngle = math::abs(targetAngle - curAngle) <= step
                       ? targetAngle
                       : VectorUtil::getRotaAngle(curAngle, targetAngle, step);
    }
    deltaAngle += deltaAngleSpeed;
}

void AffectBulletTrack::collisionEnemy(Attributer& unit) {
    const int activation = indexId;
    const Life<EnemyNode> enemy = admitEnemy(unit);
    if (!enemy || !enemy->isLiving() || contains(deref(hitEnemyList), enemy)) {
        return;
    }

    // Added before the events, so their records include this enemy and a second entry is ignored.
    hitEnemyList->push_back(enemy);
    const bool wasMainTarget = reportHit(enemy);
    if (canGoOn(activation)) {
        strike(enemy);
    }
    // The hold is set first because `rebound` cancels it. `chooseTarget` reads `affectData`, hence
    // the check.
    if (isStill(activation) && affectData) {
        hitDelayUnlockTime = BattleTime::time() + hitDelayTime;
        flyOnAfterHit(wasMainTarget);
    }
}

bool AffectBulletTrack::reportHit(const Life<EnemyNode>& enemy) {
    const int activation = indexId;
    const float triggerAngle = heading();
    const auto listRecord = [&] {
        return DefenceUtil::getTriggerData(*this, settings().originPosition, settings().originAngle,
                                           position(), triggerAngle, hitEnemyList);
    };

    // A hit on the target without such events is reported as `TargetOtherHit` and does not count
    // as a main hit.
    const SharedEventList mainEvents =
        enemy == targetEnemy ? unlockedEvents(EventType::TargetMainHit) : nullptr;
    if (mainEvents != nullptr) {
        ++targetCount;
        deref(mainTargetList).push_back(enemy);
        TriggerData record = listRecord();
        record.mainTargetList = mainTargetList;
        report(EventType::TargetMainHit, *mainEvents, std::move(record));
    } else {
        raiseEvent(EventType::TargetOtherHit, [&] { return hitRecord(enemy); });
    }
    if (canGoOn(activation)) {
        raiseEvent(EventType::AffectHit, listRecord);
    }
    return mainEvents != nullptr;
}

void AffectBulletTrack::strike(const Life<EnemyNode>& enemy) {
    affectHitEffect(position());
    if (enemy) {
        // The hit count is the length of the list, so with two excluded enemies the first hit
        // counts as 3.
        DamageData damage = buildHit(*enemy, {.hitCount = countOf(*hitEnemyList)});
        damage.knockbackAngle = curAngle;
        enemy->takeDamage(attributer, damage);
    }
}

// With `targetMaxCount` 0 and `reboundMaxNum` 2, two hits rebound and the third ends it. When
// targets are counted, a hit on some other enemy leaves the target as it was.
void AffectBulletTrack::flyOnAfterHit(bool wasMainTarget) {
    const bool countsTargets = settings().targetMaxCount >= 1;
    const bool isSpent = countsTargets ? targetCount >= settings().targetMaxCount
                                       : reboundNum >= settings().reboundMaxNum;
    if (isSpent) {
        recoveryAffect();
    } else if (!countsTargets) {
        rebound();
    } else if (wasMainTarget) {
        takeNextTarget();
    }
}

void AffectBulletTrack::takeNextTarget() {
    chooseTarget();
    // Nobody is left to choose: empty the list and start over, which may bring back the enemy just
    // hit.
    if (!targetEnemy && !autoRecoveryNoTarget) {
        hitEnemyList->clear();
        chooseTarget();
    }
    if (!targetEnemy || !targetEnemy->isLiving()) {
        recoveryAffect();
    }
}

void AffectBulletTrack::rebound() {
    ++reboundNum;
    hitDelayUnlockTime = 0.0F;
    // Turns at once to the given angle, where `takeNextTarget` leaves the turning to the next
    // frames.
    curAngle = chooseTarget();
    heading(curAngle);
}

float AffectBulletTrack::chooseTarget() {
    const EnemyAndAngle choice = DefenceUtil::getEnemyAndAngleOnFullScreen(
        position(), affectData->selectorTypes(), membersOf(hitEnemyList));
    targetEnemy = choice.enemy.as<EnemyNode>();
    return choice.angle;
}

} // namespace zel
