/*
 * Moves the enemy when it is knocked back, dragged or pulled. takeKnockback and takeDrag reduce a
 * hit's force by the matching resistance and start a tween, which keepMove stores; takeGravity
 * hands its pull to the state machine instead. isKnockbacking and isDragging are set when a tween
 * starts and cleared when it completes, after walkOn has sent an idle or casting enemy walking
 * again.
 */
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/damage/damage_data.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/enemies/states/enemy_state_machine.h"
#include "zel/services/math/vector_util.h"

#include <algorithm>

namespace zel {

using cfg::battle::AttributeType;

namespace {

constexpr float kKnockbackSeconds = 0.15F;

/// The whole units of a force that get past the enemy's resistance and its immunity to control.
int resisted(float force, const EnemyData& enemy, AttributeType resistance) {
    if (enemy.isImmuneControl()) {
        return 0;
    }
    // A force of 10 against a resistance of 0.25 leaves 7.5, rounded down to 7. The clamp keeps a
    // negative resistance from adding force and one above 1 from reversing it.
    const float share = math::clamp01(1.0F - enemy.attributes()->getAttrFloatValue(resistance));
    return floorToInt(share * force);
}

} // namespace

void EnemyNode::takeKnockback(const DamageData& hit) {
    if (hit.knockbackForce <= 0 || !isAppearInBattleArea) {
        return;
    }
    const int force =
        resisted(toFloat(hit.knockbackForce), *m_enemyData, AttributeType::KnockbackResistance);
    if (force <= 0) {
        return;
    }
    // A direction of about zero means that none was given, and the angle is used instead.
    if (Vector3 direction = hit.knockbackDirection; !math::approximately(direction, Vector3{})) {
        // An absolute knockback may not push towards lower z, so a negative z is cut to 0.
        if (hit.knockbackAbsolute) {
            direction.z = std::max(direction.z, 0.0F);
        }
        hitKnockbackDirection(toFloat(force), direction);
    } else {
        // Limits an absolute knockback in the same way by its angle: 200 becomes 180.
        const float angle = hit.knockbackAbsolute ? math::clamp(hit.knockbackAngle, 0.0F, 180.0F)
                                                  : hit.knockbackAngle;
        hitKnockbackAngle(toFloat(force), angle);
    }
}

// A drag that is still running blocks a new one; knockback has no such test.
void EnemyNode::takeDrag(const DamageData& hit) {
    if (hit.gravityForce <= 0 || isDragging || !isAppearInBattleArea) {
        return;
    }
    const int force =
        resisted(toFloat(hit.gravityForce), *m_enemyData, AttributeType::GravityResistance);
    if (force > 0) {
        hitDrag(force, hit.gravityDuration);
    }
}

void EnemyNode::hitKnockbackAngle(float knockbackForce, float knockbackAngle) {
    knockBack(knockbackForce, VectorUtil::angleToVector3(knockbackAngle));
}

void EnemyNode::hitKnockbackDirection(float knockbackForce, Vector3 knockbackDirection) {
    knockBack(knockbackForce, knockbackDirection);
}

// The direction is used at its given length, so a longer vector pushes further.
void EnemyNode::knockBack(float force, Vector3 direction) {
    if (force == 0.0F) {
        return;
    }
    isKnockbacking = true;
    Vector3 target = confined(transform().position() + direction * force);
    target.y = 0.0F;
    keepMove(
        Tween::move(transform(), target, kKnockbackSeconds).ease(Ease::OutQuad).onComplete([this] {
            walkOn();
            isKnockbacking = false;
        }));
}

void EnemyNode::hitDrag(int gravityForce, float duration) {
    if (gravityForce == 0 || duration <= 0.0F) {
        return;
    }
    isDragging = true;
    // With force 5, move speed 2 and 2 seconds the target lies 6 units up z; a force below the
    // move speed gives a target down z. An overflow wraps round.
    const int speed = wrappingSubtract(gravityForce, attributes()->getMoveSpeed());
    const float targetZ = transform().position().z + toFloat(speed) * duration;
    keepMove(
        Tween::move(transform(), Axis::Z, targetZ, duration).ease(Ease::OutQuad).onComplete([this] {
            walkOn();
            isDragging = false;
        }));
}

// Only Skill and Idle give way to Walk, so a tween that completes during Death does not set the
// enemy walking.
void EnemyNode::walkOn() {
    const EnemyState state = stateMachine().currentState();
    if (m_enemyData && (state == EnemyState::Skill || state == EnemyState::Idle)) {
        m_stateMachine->changeState(EnemyState::Walk);
    }
}

void EnemyNode::keepMove(const Tween& move) {
    // Tweens that test false are dropped first, so the list does not keep every move ever made.
    std::erase_if(m_moves, [](const Tween& kept) { return !kept; });
    m_moves.push_back(move.target(*this));
}

void EnemyNode::takeGravity(Vector3 gravityCenter, float gravityForce, float duration) {
    if (!isVulnerable() || m_enemyData->isImmuneControl()) {
        return;
    }
    const int force = resisted(gravityForce, *m_enemyData, AttributeType::GravityResistance);
    // Normalized, so the distance to the centre does not change the strength of the pull.
    const Vector3 direction = math::normalized(gravityCenter - bodyCenter->position());
    m_stateMachine->setGravity(direction * toFloat(force), duration);
}

} // namespace zel
