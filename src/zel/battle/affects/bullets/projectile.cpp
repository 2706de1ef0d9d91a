/*
 * Moves a projectile one step per frame and carries out its hits. `launch` resets the flight's
 * counters and state; then each frame reads the heading, weaves or turns, changes the speed, steps
 * with any edge bounce, and either ends the flight or tests for collisions. The derived kind's
 * handler calls `strike`, which also holds the projectile still for a moment. `launch` must come
 * before the first step, as the flight's settings are read from what it stores.
 */
#include "zel/battle/affects/bullets/projectile.h"

#include "zel/base/numbers.h"
#include "zel/battle/affects/effects/battle_effect.h"
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_layer.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/scene/transform.h"
#include "zel/services/device/screen_mgr.h"
#include "zel/services/math/vector_util.h"

namespace zel {
namespace {

constexpr float kLaunchScale = 0.45F;
constexpr float kGrowSeconds = 0.2F;
constexpr float kOffScreenMargin = 100.0F;

} // namespace

// 380 becomes 20 and -30 becomes 330, while 360 stays as it is.
float Projectile::wrappedOnce(float angle) {
    if (angle > 360.0F) {
        return angle - 360.0F;
    }
    return angle < 0.0F ? angle + 360.0F : angle;
}

Tween Projectile::growFromLaunch(Transform& projectile) {
    projectile.localScale(Vector3(kLaunchScale));
    return Tween::scale(projectile, Vector3(1.0F), kGrowSeconds).ease(Ease::Linear);
}

void Projectile::launch(std::shared_ptr<ProjectileConfig> config) {
    m_flight = std::move(config);
    affectData = m_flight->affectData;
    setRecoveryPrefabPath(m_flight->prefabPath);

    isRunning = true;
    canCheckReflex = false;
    hitCount = 0;
    throughNum = 0;
    reboundNum = 0;
    edgeReflexCount = 0;
    hitDelayUnlockTime = 0.0F;
    hitDelayTime = m_flight->hitDelayTime;
    curSpeed = toFloat(m_flight->bulletSpeed);

    if (m_flight->excludeEnemyList == nullptr) {
        m_flight->excludeEnemyList = std::make_shared<EnemyList>();
    }
    hitEnemyList = m_flight->excludeEnemyList;
    // A copy, so a bounce can empty it without touching the shared list, and emptying the shared
    // list does not remove these enemies from it.
    edgeReflexEnemyList = *hitEnemyList;

    playTween(growFromLaunch(transform()));
    if (affectCollider() && collideConfig().type == CollideType::Circle) {
        scaleEffectToRadius(m_flight->radius);
    }
    BattleEffect::clearTrails(sceneObject());
    changeDirection(m_flight->originAngle);
}

void Projectile::changeDirection(float angle) {
    curAngle = angle;
    // Equal angles leave nothing to turn to, which drops a turn in progress.
    targetAngle = angle;
    heading(angle);
}

bool Projectile::isOutScreenFarAway() {
    const Rect canvas = ScreenMgr::canvasSize();
    const Vector3 place = transform().localPosition();
    return math::abs(place.x) > canvas.width / 2.0F + kOffScreenMargin ||
           math::abs(place.y) > canvas.height / 2.0F + kOffScreenMargin;
}

void Projectile::updateRunning() {
    if (m_flight == nullptr || BattleTime::time() < hitDelayUnlockTime) {
        return;
    }

    const float seconds = BattleTime::deltaTime();
    curAngle = heading();
    if (isTwist) {
        weave(seconds);
    } else if (targetAngle != kNoTargetAngle && targetAngle != curAngle) {
        turnToTargetAngle(seconds);
    }
    accelerate(seconds);

    const Vector3 oldPosition = position();
    const Vector3 next = stepWithinEdges(transform().localPosition(), seconds);
    // Set after the step, because a bounce may have changed `curAngle`.
    heading(curAngle);
    transform().localPosition(next);

    if (isOutScreenFarAway()) {
        recoveryAffect();
    } else if (const Ref<CollideController> collider = affectCollider()) {
        collider->UpdateCollisions(true, oldPosition);
    }
}

void Projectile::weave(float seconds) {
    const float next = curAngle + deltaAngle * seconds;
    // With axis 90, limit 30 and a rate of 100, a step of 0.1 seconds from 115 would reach 125,
    // past 120, so the rate flips and it goes to 105.
    if (next > twistAxisAngle + twistAngle || next < twistAxisAngle - twistAngle) {
        deltaAngle = -deltaAngle;
    }
    curAngle += deltaAngle * seconds;
}

void Projectile::turnToTargetAngle(float seconds) {
    deltaAngle = math::clamp(deltaAngle + deltaAngleAdd * seconds, 0.0F, deltaAngleMax);
    const float step = deltaAngle * seconds;
    if (math::abs(targetAngle - curAngle) <= step) {
        // Arrived: clearing the target stops the turning until a new one is set.
        curAngle = std::exchange(targetAngle, kNoTargetAngle);
    } else {
        curAngle = VectorUtil::getRotaAngle(curAngle, targetAngle, step);
    }
}

void Projectile::accelerate(float seconds) {
    const auto changeSpeed = [&] {
        // The upper limit is `bulletSpeed`, so a higher starting speed is cut to it on the first
        // moving frame.
        curSpeed =
            math::clamp(curSpeed + deltaSpeed * seconds, 0.0F, toFloat(m_flight->bulletSpeed));
    };
    changeSpeed();
    // One that has braked to a halt sets off again, twice as hard.
    if (deltaSpeed < 0.0F && curSpeed <= 0.0F) {
        // Braking at -100 becomes speeding up at 200, applied in this same frame.
        deltaSpeed *= -2.0F;
        changeSpeed();
    }
}

Vector3 Projectile::stepFrom(Vector3 from, float seconds) const {
    const math::SinCos direction = math::sinCosDegrees(curAngle);
    return from + Vector3(direction.cos, direction.sin, 0.0F) * curSpeed * seconds;
}

Vector3 Projectile::stepWithinEdges(Vector3 from, float seconds) {
    Vector3 next = stepFrom(from, seconds);
    if (edgeReflexCount >= m_flight->edgeReflexMaxNum) {
        return next;
    }

    const std::vector<Ref<Transform>>& corners = BattleAOT::DefenceLayer().getEdgeReflexPoints();
    const Vector3 low = checkedAt(corners, 0)->localPosition();
    const Vector3 high = checkedAt(corners, 1)->localPosition();
    // One launched from outside flies in first; without this it would bounce off an edge it has
    // yet to cross.
    if (!canCheckReflex) {
        canCheckReflex = low.x < next.x && next.x < high.x && low.y < next.y && next.y < high.y;
        return next;
    }

    // In a corner both bounces happen, even when only one was left.
    if (next.x < low.x || next.x > high.x) {
        // A side edge turns 30 into 150, and the step is taken again from `from`, so the part
        // beyond the edge is dropped. In a corner the second bounce then makes it 210.
        bounce(180.0F - curAngle);
        next = stepFrom(from, seconds);
    }
    if (next.y < low.y || next.y > high.y) {
        bounce(-curAngle);
        next = stepFrom(from, seconds);
    }
    return next;
}

void Projectile::bounce(float angle) {
    curAngle = wrappedOnce(angle);
    ++edgeReflexCount;
    // An `AffectBullet` can then hit the same enemies again.
    edgeReflexEnemyList.clear();
}

void Projectile::strike(const Life<EnemyNode>& enemy, int splitLevel) {
    const int activation = indexId;
    affectHitEffect(position());
    ++hitCount;
    // The events of the hit come first, and may have done away with either side.
    if (enemy && affectBaseData) {
        DamageData damage = buildHit(
            *enemy,
            {.hitCount = hitCount, .splitLevel = splitLevel, .edgeReboundCount = edgeReflexCount});
        damage.knockbackAngle = curAngle;
        enemy->takeDamage(attributer, damage);
    }
    // If the hit led to a new flight, that one must not be held still.
    if (indexId == activation) {
        hitDelayUnlockTime = BattleTime::time() + hitDelayTime;
    }
}

void Projectile::recoveryAffect() {
    finishAndRecover();
}

void Projectile::cleanUp() {
    // Emptied in place, so everyone who shares the list sees it empty.
    if (hitEnemyList != nullptr) {
        hitEnemyList->clear();
    }
}

} // namespace zel
