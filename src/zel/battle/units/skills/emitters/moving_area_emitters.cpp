/*
 * Sends out areas that travel by tween: a rectangle up the screen, for a cast or a trigger, and
 * circles along the trigger's angle. An area is activated, then given its tween and only then run,
 * instead of being launched in one step, so the movement is set up from the place that holds after
 * activation. The routines then wait for their areas to finish.
 */
#include "zel/battle/affects/areas/affect_circle.h"
#include "zel/battle/affects/areas/affect_rectangle.h"
#include "zel/battle/core/attributes/affect_attr_data.h"
#include "zel/battle/units/attributer.h"
#include "zel/battle/units/skills/emitters/emitter.h"
#include "zel/services/math/vector_util.h"

namespace zel {

using cfg::battle::AttrAffectType;
using namespace emitter;

namespace {

constexpr Timing kMovingCircle{.startAttackTime = 0.0F, .endTime = 0.15F};

/// Pushes a rectangle up the screen. Only a triggered one is turned to its angle.
// NOLINTNEXTLINE(*-coroutine-parameters): as the first parameter, the skill is kept alive.
Routine sweepRectangle(BaseSkill& skill, Vector3 origin, float angle, Cause cause) {
    const auto config = makeConfig<RectangleConfig>(skill, origin);
    config->originAngle = angle;
    const Ref<AffectAttrData> attributes = config->affectData->attributes();
    // Only z is filled, so the rectangle travels straight along that axis whatever `originAngle`
    // is.
    const Vector3 way{0.0F, 0.0F, toFloat(attributes->getAttrIntValue(AttrAffectType::Move))};
    const float seconds = attributes->getAttrFloatValue(AttrAffectType::Duration);

    const Life<BaseAffect> rectangle =
        activate(skill, on<AffectRectangle>(Layer::Battlefield), config,
                 cause == Cause::Trigger ? std::optional(angle) : std::nullopt);
    if (rectangle) {
        // The start event may have moved the owner.
        const bool followsOwner = cause == Cause::Cooldown && skill.attributer;
        // A triggered rectangle, or one whose owner is gone, is moved from the origin that was
        // passed in.
        const Vector3 from = followsOwner ? skill.attributer->getSkillActivePosition() : origin;
        rectangle->playTween(
            Tween::move(rectangle->transform(), from + way, seconds).ease(Ease::Linear));
    }
    run(rectangle);
    co_await waitWhileRunning(rectangle);
}

} // namespace

Routine BaseSkill::commonRectMoveSkill() {
    if (!enemyAndAngle.enemy) {
        co_return;
    }
    const Vector3 origin = attributer->getSkillActivePosition();
    const float angle = VectorUtil::getAngle(origin, enemyAndAngle.enemy->getBodyPosition());
    co_await sweepRectangle(*this, origin, angle, Cause::Cooldown);
}

Routine BaseSkill::triggerRectMoveSkill(TriggerData trigger) {
    // Not a coroutine itself: the routine of the sweep is handed to the caller as it is.
    return sweepRectangle(*this, trigger.executePosition, trigger.executeAngle, Cause::Trigger);
}

Routine BaseSkill::triggerCircleMove(TriggerData trigger) {
    const Ref<AffectAttrData> attributes = effectAs<AffectData>(*this)->attributes();
    const float speed = toFloat(attributes->getAttrIntValue(AttrAffectType::MoveSpeed));
    const float seconds = attributes->getAttrFloatValue(AttrAffectType::Duration);
    // The distance is speed times time: a `MoveSpeed` of 200 over 1.5 seconds gives 300 units.
    // Worked out once, so the circles of later waves travel just as far in the same direction.
    const Vector3 way = VectorUtil::angleToVector3(trigger.originAngle) * (seconds * speed);

    const SharedAffectList circles = newAffectList();
    for (int wave = 0; hasWave(*this, wave); ++wave) {
        const Life<BaseAffect> circle =
            activate(*this, on<AffectCircle>(Layer::Ground),
                     makeConfig<CircleConfig>(*this, trigger.executePosition, kMovingCircle));
        if (circle) {
            Transform& transform = circle->transform();
            // The goal is counted from where the circle is after activation, not from the execute
            // position.
            circle->playTween(Tween::move(transform, transform.position() + way, seconds));
        }
        circles->push_back(circle);
        run(circle);
        co_await waitWaveGap(*this);
    }
    co_await waitAllAffectDone(circles);
}

} // namespace zel
