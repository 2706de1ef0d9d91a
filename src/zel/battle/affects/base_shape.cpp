/*
 * Turns the enemies chosen by a shape into the data of one tick, with knockback and a limited
 * number of hit effects. hitAll and hitOnly both start from beginTick and build each hit through
 * buildHitWith. A caller can thin out the effects by passing hitAll a step from effectStepFor,
 * whose limit can come from effectLimitFor. The small helpers at the end resize the collider and
 * adjust optional children.
 */
#include "zel/battle/affects/base_shape.h"

#include "zel/base/numbers.h"
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/core/attributes/skill_attr_data.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/scene/transform.h"
#include "zel/services/scene/game_util.h"

namespace zel {
namespace {

constexpr float kLeastEffectShare = 0.5F;
constexpr float kGreatestEffectShare = 8.0F;

} // namespace

AffectExecuteData BaseShape::hitAll(const EnemyList& enemies, const TickStyle& style) {
    // The style is const and may be reused, so the hit count goes into a copy.
    DamageExtraData extra = style.extra;
    extra.onceHitCount = countOf(enemies);

    AffectExecuteData tick = beginTick(style.mainTarget);
    int sinceLastEffect = 0;
    for (const Life<EnemyNode>& enemy : enemies) {
        // A step of 2.5 is first reached at a count of 3, so with 10 enemies the third, sixth and
        // ninth get an effect, which stays within the limit of 4 that gives this step.
        if (toFloat(++sinceLastEffect) >= style.effectStep) {
            sinceLastEffect = 0;
            affectHitEffect(enemy->getBodyPosition());
        }
        tick.hitEnemyDataList.push_back({enemy, buildHitWith(style.knockback, *enemy, extra)});
    }
    return tick;
}

AffectExecuteData BaseShape::hitOnly(const Life<EnemyNode>& target, const DamageExtraData& extra) {
    // enemyData is tested before refuseIfImmune, which reads it. The refusal also comes before the
    // hit effect, so an immune target shows none.
    if (!target || !target->enemyData() || refuseIfImmune(*target)) {
        return {};
    }
    affectHitEffect(position());
    AffectExecuteData tick = beginTick(target);
    tick.hitEnemyDataList.push_back(
        {target, buildHitWith(Knockback::AlongHeading, *target, extra)});
    return tick;
}

// buildHit has already copied the configured force, so None must clear it and ForceOnly has
// nothing to add.
DamageData BaseShape::buildHitWith(Knockback knockback, Attributer& target,
                                   const DamageExtraData& extra) {
    DamageData damage = buildHit(target, extra);
    switch (knockback) {
    case Knockback::None:
        damage.knockbackForce = 0;
        break;
    case Knockback::ForceOnly:
        break;
    case Knockback::AlongHeading:
        damage.knockbackAngle = damage.knockbackForce > 0 ? heading() : 0.0F;
        break;
    case Knockback::FromCentre:
        // A target 3 along x and 4 along z from the shape is pushed along (0.6, 0, 0.8).
        damage.knockbackDirection = math::normalized(target.transform().position() - position());
        break;
    }
    return damage;
}

int BaseShape::effectLimitFor(float relativeArea, int usualLimit) {
    // With a usual limit of 3, a relative area of 20 is held to 8 and allows 24 effects. The lower
    // bound of 1 in the next line keeps the result usable as a divisor.
    const float share = math::clamp(relativeArea, kLeastEffectShare, kGreatestEffectShare);
    return std::max(roundToInt(share * toFloat(usualLimit)), 1);
}

// effectLimit must not be zero. Ten enemies with a limit of 4 give a step of 2.5; up to 4 enemies
// give 1, an effect on each.
float BaseShape::effectStepFor(int enemyCount, int effectLimit) {
    return enemyCount > effectLimit ? toFloat(enemyCount) / toFloat(effectLimit) : 1.0F;
}

bool BaseShape::isDueAfter(float seconds) const {
    // Every call on a shape uses the same tag, so separate delays are not tracked apart.
    return GameUtil::isAblePass(ablePassTag, seconds);
}

int BaseShape::skillRange() const {
    return skillData ? skillData->attributes()->getAttrIntValue(cfg::battle::AttrSkillType::Range)
                     : 0;
}

bool BaseShape::isStanding(const Life<Attributer>& unit) {
    const Life<EnemyNode> enemy = unit.as<EnemyNode>();
    // An enemy is judged by isLiving alone, another unit by isActive; a null unit is not standing.
    return enemy ? enemy->isLiving() : unit && unit->isActive();
}

// The span does not own the enemies, so the caller must keep the list alive while using it.
std::span<const Life<EnemyNode>> BaseShape::membersOf(const SharedEnemyList& list) {
    return list != nullptr ? *list : std::span<const Life<EnemyNode>>();
}

void BaseShape::resizeCollider(Vector2 size) {
    collideConfig().size = size;
    // The mesh is updated after the size is written, as in prepareCollider.
    affectCollider()->updateCollideMesh();
}

void BaseShape::reachEnemiesIfOwnedByOne() {
    if (isOwnedByEnemy()) {
        affectCollider()->SetExtraCollideLayer(CollideLayer::Enemy);
    }
}

void BaseShape::place(const Ref<Transform>& child, Vector3 position) {
    if (child) {
        child->position(position);
    }
}

void BaseShape::scale(const Ref<Transform>& child, Vector3 factors) {
    if (child) {
        child->localScale(factors);
    }
}

void BaseShape::show(const Ref<Transform>& child, bool isShown) {
    if (child) {
        child->sceneObject().setActive(isShown);
    }
}

} // namespace zel
