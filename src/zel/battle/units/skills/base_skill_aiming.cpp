/*
 * Finds the target of a cast and turns the unit toward it. seekEnemy repeats searchOnce until
 * enemyAndAngle holds a usable enemy, and searchOnce picks by pursuit or by the ordinary search,
 * whichever is in force. turnToAttackTarget then swings the aim a little further each frame. Both
 * routines check between waits that the owner is still there.
 */
#include "zel/battle/affects/defence_util.h"
#include "zel/battle/collision/targeting/default_pursuit_enemy_selector.h"
#include "zel/battle/collision/targeting/pursuit_enemy_node.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/effects/affect_base_data.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/skills/base_skill.h"
#include "zel/battle/units/skills/emitters/emitter.h"
#include "zel/services/math/vector_util.h"

namespace zel {
namespace {

constexpr float kSearchGapSeconds = 0.1F;
constexpr int kPooledIndexId = -1;

constexpr float kAimDistance = 300.0F;
constexpr float kAimToleranceDegrees = 1.0F;
constexpr float kTurnsPerSecond = 20.0F;

void pickByPursuit(BaseSkill& skill) {
    if (ICustomPursuitEnemySelector* const selector = BattleAOT::CustomPursuitEnemySelector()) {
        selector->SelectEnemy(skill);
    } else {
        DefaultPursuitEnemySelector().SelectEnemy(skill);
    }
}

void dropPursuit(EnemyAndAngle& pursued) {
    if (const Life<EnemyNode> enemy = emitter::livingEnemy(pursued)) {
        enemy->showPursuitNode(false);
        pursued.enemy = nullptr;
    }
}

} // namespace

Routine BaseSkill::seekEnemy() {
    // The owner is checked only after a try and its wait, so there is at least one search. If the
    // owner goes inactive, the routine ends without a usable target.
    do {
        searchOnce();
        const Life<EnemyNode> target = emitter::livingEnemy(enemyAndAngle);
        if (target && target->indexId() != kPooledIndexId) {
            co_return;
        }
        co_await BattleTime::waitForSeconds(kSearchGapSeconds);
    } while (isOwnerActive());
}

void BaseSkill::searchOnce() {
    // Cleared first, so that an early return does not leave the target of the last search behind.
    enemyAndAngle.enemy = nullptr;
    if (!affectData || !affectData->isValid() || !skillData || !skillData->attributes()) {
        return;
    }
    if (PursuitEnemyNode::isPursuit()) {
        pickByPursuit(*this);
    } else {
        // Takes the marker off the enemy pursued last, as the pursuit is over.
        dropPursuit(pursuitEnemyAndAngle);
        enemyAndAngle = emitter::findTarget(*this, attributer->getAttributerPosition());
    }
}

Routine BaseSkill::turnToAttackTarget(Life<EnemyNode> enemy) {
    if (!enemy || skillType() == cfg::battle::SkillType::Passive) {
        co_return;
    }
    const Vector3 base = attributer->getShootBasePosition();
    const float heading = VectorUtil::getVector2Angle(enemy->getBodyPosition() - base);
    // The goal is fixed here, so the turn does not follow an enemy that moves meanwhile.
    const Vector3 goal = DefenceUtil::getCirclePoint(base, heading, kAimDistance);

    float progress = 0.0F;
    while (attributer) {
        const Vector3 aim = attributer->getShootTowardPosition();
        if (VectorUtil::isAngleEqual(aim - base, goal - base, kAimToleranceDegrees)) {
            co_return;
        }
        progress += BattleTime::deltaTime() * kTurnsPerSecond;
        if (progress >= 1.0F) {
            attributer->setToward(goal);
            co_return;
        }
        // Each step starts from the present aim, so the turn speeds up. With frames of 0.01 s,
        // progress is 0.2 and then 0.4: a fifth of the way, then two fifths of what is left.
        attributer->setToward(math::lerp(aim, goal, progress));
        co_await nextFrame();
    }
}

} // namespace zel
