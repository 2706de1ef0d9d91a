/*
 * Runs a ray search towards the player's finger, stores its answer as the skill's current target,
 * and then updates the enemy that the skill pursues. The old pursuit is dropped before the new one
 * is set, so its marker is hidden first.
 */
#include "zel/battle/collision/targeting/default_pursuit_enemy_selector.h"

#include "zel/base/numbers.h"
#include "zel/battle/affects/defence_util.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_ui_layer.h"
#include "zel/battle/core/effects/affect_base_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/skills/base_skill.h"
#include "zel/platform/graphics/shapes/debug_lines.h"

namespace zel {
namespace {

constexpr Color kAimColor{1.0F, 0.0F, 0.0F, 1.0F};
constexpr float kAimSeconds = 0.1F;

// Null without a target, for a target that is no `EnemyNode`, and for one no longer living.
EnemyNode* livingNodeOf(const EnemyAndAngle& target) {
    EnemyNode* const node = target.enemy.as<EnemyNode>().get();
    return node != nullptr && node->isLiving() ? node : nullptr;
}

// A range of 0 or less means no limit. Squares spare the root, and converting before multiplying
// avoids integer overflow.
bool isOutOfRange(const EnemyNode& enemy, Vector3 origin, int range) {
    return range > 0 &&
           math::sqrMagnitude(enemy.getBodyPosition() - origin) > toFloat(range) * toFloat(range);
}

} // namespace

void DefaultPursuitEnemySelector::SelectEnemy(BaseSkill& skill) {
    const Vector3 origin = skill.attributer->getAttributerPosition();
    const Vector3 toFinger = BattleAOT::DefenceUILayer().getCurPushPosition() - origin;
    DebugLines::drawRay(origin, toFinger, kAimColor, kAimSeconds);

    const int range = skill.skillRange();
    const EnemyAndAngle pick = DefenceUtil::getEnemyAndAngleByRay(
        {origin, math::normalized(toFinger)}, range, origin, skill.affectData->selectorTypes());
    skill.enemyAndAngle = pick;

    if (EnemyNode* const followed = livingNodeOf(skill.pursuitEnemyAndAngle)) {
        // Finding nothing does not end a pursuit: the followed enemy stays until another is picked
        // or it leaves the range.
        const bool isReplaced = pick.enemy && pick.enemy != skill.pursuitEnemyAndAngle.enemy;
        if (isReplaced || isOutOfRange(*followed, origin, range)) {
            followed->showPursuitNode(false);
            skill.pursuitEnemyAndAngle = {};
        }
    }
    if (EnemyNode* const picked = livingNodeOf(pick)) {
        // The marker follows the pick's flag, but the pick is stored either way.
        picked->showPursuitNode(pick.isPursuit);
        skill.pursuitEnemyAndAngle = pick;
    }
}

} // namespace zel
