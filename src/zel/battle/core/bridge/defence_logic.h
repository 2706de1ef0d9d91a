#pragma once

#include "zel/base/ref.h"
#include "zel/base/vector.h"
#include "zel/battle/core/fwd.h"
#include "zel/battle/units/fwd.h"
#include "zel/config/enums/skill_enums.h"

#include <span>

/// The decisions that the core leaves to the logic module. What these operations throw travels to
/// the core's caller.

namespace zel {

/// Reacts to skill events. A trigger is reported only when its owner has unlocked events of the
/// type. The list may be the owner's own: copy it before unlocking events or releasing the owner.
class IDefenceSkillLogic {
public:
    using Events = std::span<const Ref<EventData>>;

    virtual ~IDefenceSkillLogic() = default;

    virtual void addKillEnemy(Attributer& attributer, EnemyNode& enemyNode) = 0;

    /// For the events of a unit.
    virtual void checkAttributerTrigger(Attributer& attributer,
                                        cfg::battle::SkillEventType skillEventType,
                                        Events eventUnlockList, TriggerData triggerData) = 0;

    /// Comes a second after a boss is hurt, with all the health that it has lost so far.
    virtual void checkLostHpTrigger(Attributer& attributer, int totalLoseHP) = 0;

    /// An enemy has turned active: after its card gains, before its `Born` events.
    virtual void getLevelBuff(Attributer& attributer) = 0;

    /// For the events of an effect or a buff that the unit owns.
    virtual void checkAffectTrigger(Attributer& attributer,
                                    cfg::battle::SkillEventType skillEventType,
                                    Events eventUnlockList, TriggerData triggerData) = 0;

    /// For the events of one of the unit's skills.
    virtual void checkSkillTrigger(Attributer& attributer,
                                   cfg::battle::SkillEventType skillEventType,
                                   Events eventUnlockList, TriggerData triggerData) = 0;
};

/// Brings in the enemies that other enemies call.
class IDefenceOutEnemyLogic {
public:
    virtual ~IDefenceOutEnemyLogic() = default;

    /// The record is active already; the module gives it a node after `delayTime` seconds.
    virtual void addWaitCallEnemy(EnemyData& enemyData, Vector3 appearPosition,
                                  float delayTime) = 0;
};

class IEnemyEventListener {
public:
    virtual ~IEnemyEventListener() = default;

    /// Once per kill: after the `Dead` events and the start of the death state, before the killer
    /// hears of it. The attacker may be null.
    virtual void OnEnemyDead(EnemyNode& enemyNode, EnemyData& enemyData, Attributer* attacker) = 0;
};

/// Picks a skill's target while the player steers by touch.
class ICustomPursuitEnemySelector {
public:
    virtual ~ICustomPursuitEnemySelector() = default;

    /// Leaves its choice in the skill's `enemyAndAngle`, and is asked again every 0.1 s of battle
    /// time until that is a living enemy.
    virtual void SelectEnemy(BaseSkill& skill) = 0;
};

} // namespace zel
