/*
 * Throws an effect from a point to a position that is fixed at launch. A cast does so shot by shot
 * through `runTargetAfterTarget`, a trigger just once, at an enemy found from the execute
 * position.
 */
#include "zel/battle/affects/throws/affect_throw.h"
#include "zel/battle/units/attributer.h"
#include "zel/battle/units/skills/emitters/emitter.h"
#include "zel/battle/units/skills/emitters/target_after_target.h"

namespace zel {

using namespace emitter;

namespace {

constexpr Timing kThrow{.scaleInAndOut = 0.15F};

Life<BaseAffect> throwAt(const BaseSkill& skill, Vector3 origin, Vector3 target) {
    const auto config = makeConfig<ThrowConfig>(skill, origin, kThrow);
    config->targetPosition = target;
    config->duration = flightSeconds(origin, target, config->affectData->speed());
    // The effect lasts exactly as long as its flight, so it ends on arrival.
    config->endTime = config->duration;
    return launch(skill, on<AffectThrow>(Layer::Affect), config);
}

Life<BaseAffect> throwFromOwner(const BaseSkill& skill, const Aim& aim) {
    // Asks the owner anew, because `aim.origin` dates from when the target was picked, which may
    // be a wave gap ago.
    return throwAt(skill, skill.attributer->getSkillActivePosition(), aim.body);
}

} // namespace

Routine BaseSkill::commonThrowSkill() {
    return runTargetAfterTarget(*this, {.shoot = throwFromOwner});
}

Routine BaseSkill::triggerThrowSkill(TriggerData trigger) {
    enemyAndAngle = findTarget(*this, trigger.executePosition);
    if (enemyAndAngle.enemy) {
        co_await waitWhileRunning(
            throwAt(*this, trigger.executePosition, enemyAndAngle.enemy->getBodyPosition()));
    }
}

} // namespace zel
