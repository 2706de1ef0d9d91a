/*
 * Carries a skill through one use, whether that is its beginning, its cooldown or a trigger. Each
 * way in takes a new number from m_useCount and hands a routine to startUse; the number goes into
 * m_emittingUse before the emitter is awaited. A cooldown use seeks, turns, plays the cast clip
 * and emits, while a trigger use waits out its delay and runs an emitter chosen by skill id. Both
 * hand start and end events to the defence logic, and they check again before they emit, since a
 * wait or an event may remove the owner.
 */
#include "zel/battle/affects/defence_util.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_constants_helper.h"
#include "zel/battle/core/bridge/defence_logic.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/battle/units/defenders/a_defencer_node.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/skills/base_skill.h"
#include "zel/battle/units/skills/emitters/emitter.h"
#include "zel/battle/units/skills/enemy_skill_ids.h"

namespace zel {

using cfg::battle::SkillCdType;
using cfg::battle::SkillEventType;

void BaseSkill::runBeginningSkill() {
    m_emittingUse = ++m_useCount;
    startUse(runSkillAffect(), m_emittingUse, false);
}

Routine BaseSkill::skillRunner() {
    if (!isOwnedByEnemy()) {
        co_await seekEnemy();
    }
    skillStart();
    // The start event may have put the owner out of action, so the use is closed here before it
    // takes a number.
    if (!isOwnerActive()) {
        isSkillStart = false;
        isSkillDone = true;
        co_return;
    }
    const UseId use = ++m_useCount;
    startUse(skillExecute(use), use, true);
    // With this cooldown type the skill counts as done once its use is handed over; with SkillEnd,
    // skillExecute calls skillDone after the emitter has finished.
    if (skillData && skillCdType() == SkillCdType::SkillStart) {
        skillDone();
    }
}

Routine BaseSkill::skillExecute(UseId use) {
    if (emitter::turnsToShoot(attributer)) {
        co_await turnToAttackTarget(enemyAndAngle.enemy.as<EnemyNode>());
    }
    if (!emitter::canEmit(*this)) {
        co_return;
    }
    co_await BattleTime::waitForSeconds(playCastClip());
    if (!emitter::canEmit(*this)) {
        co_return;
    }
    // Set after the turn and the clip, because a trigger use may have put its own number here
    // during those waits.
    m_emittingUse = use;
    co_await runSkillAffect();
    if (skillData && skillCdType() == SkillCdType::SkillEnd) {
        skillDone();
    }
}

// Returns the seconds that skillExecute waits before it emits. For an ADefencerNode that is 0, and
// no clip is played here.
float BaseSkill::playCastClip() {
    if (isOwnedByEnemy() && skillId() == EnemySkillId::Laser) {
        return attributer->playSkillAnimation();
    }
    return attributer.as<ADefencerNode>() ? 0.0F : attributer->playAttackAnimation();
}

void BaseSkill::skillStart() {
    isSkillStart = true;
    raiseEvents(SkillEventType::SkillStart, std::nullopt, enemyAndAngle.enemy);
}

void BaseSkill::skillDone() {
    isSkillDone = true;
    // A zero position counts as unset; raiseEvents then falls back on the target's body or,
    // without a target, on the owner's active position.
    const bool hasPosition = !math::approximately(skillPosition, Vector3{});
    raiseEvents(SkillEventType::SkillEnd, hasPosition ? std::optional(skillPosition) : std::nullopt,
                enemyAndAngle.enemy);
}

void BaseSkill::raiseEvents(SkillEventType moment, std::optional<Vector3> origin,
                            Life<IEnemyNode> target) {
    SharedEventList events;
    if (!attributer || !skillData || isOwnedByEnemy() ||
        !skillData->hasTriggerEvent(moment, events)) {
        return;
    }
    if (!origin) {
        origin = target ? target->getBodyPosition() : attributer->getSkillActivePosition();
    }
    BattleAOT::DefenceSkillLogic().checkSkillTrigger(
        *attributer, moment, *events,
        DefenceUtil::getTriggerData(shared_from_this(), *origin, target.as<EnemyNode>()));
}

void BaseSkill::runTriggerSkill(const TriggerData& trigger) {
    const bool isCommon = deref(BattleAOT::DefenceConstantsHelper()).IsCommonSkill(skillId());
    Routine emitter = isCommon ? triggerCommonSkillAffect(trigger) : triggerSkillAffect(trigger);
    const UseId use = ++m_useCount;
    startUse(skillTriggerRunner(std::move(emitter), trigger, use), use, false);
}

Routine BaseSkill::skillTriggerRunner(Routine emitter, TriggerData trigger, UseId use) {
    if (trigger.triggerDelay > 0.0F) {
        co_await BattleTime::waitForSeconds(trigger.triggerDelay);
    }
    // An enemy may strike back while it dies.
    if (!isOwnerActive() && !isOwnedByEnemy()) {
        co_return;
    }
    raiseEvents(SkillEventType::SkillStart, trigger.executePosition, trigger.triggerEnemy);
    // The start event may have removed the owner or its records. The emitter is then dropped
    // without being awaited, and no end event follows.
    if (!emitter::canEmit(*this)) {
        co_return;
    }
    m_emittingUse = use;
    co_await std::move(emitter);
    raiseEvents(SkillEventType::SkillEnd, trigger.executePosition, trigger.triggerEnemy);
}

Routine BaseSkill::triggerCommonSkillAffect(TriggerData trigger) {
    namespace Id = BattleConstants::CommonSkillId;
    switch (skillId()) {
    case Id::RealKill:
        co_await triggerDeathSkill(std::move(trigger));
        break;
    case Id::Teleport:
        co_await triggerTeleportSkill(std::move(trigger));
        break;
    case Id::KillStoneOrange:
    case Id::KillStoneRed:
    case Id::KillStoneColor:
    case Id::HundredExplosionPurple:
    case Id::HundredExplosionOrange:
    case Id::HundredExplosionRed:
    case Id::HundredExplosionColor:
        co_await triggerSingleSkill(std::move(trigger));
        break;
    default:
        break;
    }
}

// Waits one frame and emits nothing, after which skillTriggerRunner still raises the end event.
Routine BaseSkill::triggerSkillAffect(TriggerData /*trigger*/) {
    co_await nextFrame();
}

} // namespace zel
