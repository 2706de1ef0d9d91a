#include "zel/battle/affects/areas/affect_circle.h"
#include "zel/battle/core/attributes/affect_attr_data.h"
#include "zel/battle/units/attributer.h"
#include "zel/battle/units/skills/emitters/emitter.h"

namespace zel {

using namespace emitter;

namespace {

/// Ends the flight, once: the owner has its weapon back, and the circle stops hitting.
void catchBoomerang(const Life<Attributer>& owner, BaseAffectConfig& config) {
    if (std::exchange(config.continueExecuting, false) && owner) {
        owner->setWeaponVisible(true);
    }
}

// NOLINTNEXTLINE(*-coroutine-parameters): as the first parameter, the skill is kept alive.
Routine throwBoomerang(BaseSkill& skill, Vector3 target, Cause cause) {
    const Life<Attributer> owner = skill.attributer;
    const Vector3 home = owner->getSkillActivePosition();
    const auto config = makeConfig<CircleConfig>(skill, home, kScaling);
    config->frameExecute = true;
    config->continueExecuting = true;
    const float seconds = flightSeconds(
        home, target,
        config->affectData->attributes()->getAttrIntValue(cfg::battle::AttrAffectType::MoveSpeed));

    const Life<BaseAffect> circle = activate(skill, on<AffectCircle>(Layer::Affect), config);
    if (!circle || !owner) {
        co_return;
    }
    owner->setWeaponVisible(false);
    // The start event may have moved the owner.
    const Vector3 back = cause == Cause::Cooldown ? owner->getSkillActivePosition() : home;
    circle->playTween(
        Sequence::create()
            .append(Tween::move(circle->transform(), target, seconds).ease(Ease::OutSine))
            .appendCallback({circle.get(), &BaseAffect::forgetHits})
            .append(Tween::move(circle->transform(), back, seconds).ease(Ease::InSine))
            .appendCallback([owner, config] { catchBoomerang(owner, *config); }));
    run(circle);
    co_await waitWhileRunning(circle);
    // A circle that is removed on the way takes its flight with it.
    catchBoomerang(owner, *config);
}

} // namespace

Routine BaseSkill::commonBoomerangSkill() {
    if (enemyAndAngle.enemy) {
        co_await throwBoomerang(*this, enemyAndAngle.enemy->getBodyPosition(), Cause::Cooldown);
    }
}

Routine BaseSkill::triggerBoomerangSkill(TriggerData trigger) {
    return throwBoomerang(*this, trigger.executePosition, Cause::Trigger);
}

} // namespace zel
