/*
 * Maps the effect kind in a skill's record to two member functions of `BaseSkill`, one for a cast
 * and one for a trigger. `activeSkill` looks the pair up, and the two overrides below it call
 * through the stored pointers. A kind without a cast emitter borrows the trigger emitter, with
 * trigger data built from the skill's current target.
 */
#include "sample/battle/skills/defender_skill.h"

#include "zel/battle/affects/defence_util.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/battle/units/enemies/enemy_node.h"

#include <algorithm>

namespace zel::sample {
namespace {

using enum cfg::battle::SkillAffectType;

struct Emitters {
    cfg::battle::SkillAffectType kind;
    DefenderSkill::CastEmitter onCast;
    DefenderSkill::TriggerEmitter onTrigger;
};

// A null `onCast` sends a cast through `onTrigger`: a `Circle` cast finds no cast emitter and so
// runs `triggerCircleSkill` at its target. `Call` is the reverse, so triggering it gives an empty
// routine. Each kind stands here once, as the search stops at the first match.
constexpr Emitters kEmitters[] = {
    {Bullet, &BaseSkill::commonBulletSkill, &BaseSkill::triggerBulletSkill},
    {BulletTiling, nullptr, &BaseSkill::triggerBulletTilingSkill},
    {BulletTrack, &BaseSkill::commonBulletTrackSkill, &BaseSkill::triggerBulletTrackSkill},
    {BulletAverage, nullptr, &BaseSkill::triggerBulletAverageSkill},
    {Laser, &BaseSkill::commonLaserSkill, &BaseSkill::triggerLaserSkill},
    {LaserTrack, &BaseSkill::commonLaserTrackSkill, &BaseSkill::triggerLaserTrackSkill},
    {Circle, nullptr, &BaseSkill::triggerCircleSkill},
    {CircleMove, nullptr, &BaseSkill::triggerCircleMove},
    {RectArea, nullptr, &BaseSkill::tiggerRectangleSkill},
    {RectMove, &BaseSkill::commonRectMoveSkill, &BaseSkill::triggerRectMoveSkill},
    {Electric, nullptr, &BaseSkill::triggerElectricSkill},
    {ElectricTrack, &BaseSkill::commonElectricTrackSkill, &BaseSkill::triggerElectricTrackSkill},
    {Single, &BaseSkill::commonSingleSkill, &BaseSkill::triggerSingleSkill},
    {Call, &BaseSkill::commonLandminesSkill, nullptr},
    {Full, nullptr, &BaseSkill::triggerFullSkill},
    {Death, nullptr, &BaseSkill::triggerDeathSkill},
    {Repatriation, nullptr, &BaseSkill::triggerTeleportSkill},
    {Throw, &BaseSkill::commonThrowSkill, &BaseSkill::triggerThrowSkill},
    {BlackHole, &BaseSkill::commonBlackHoleSkill, &BaseSkill::triggerBlackHoleSkill},
    {Boomerang, &BaseSkill::commonBoomerangSkill, &BaseSkill::triggerBoomerangSkill},
    {RingWave, nullptr, &BaseSkill::triggerRingSkill},
    {Halo, &BaseSkill::commonFullFadeHaloSkill, &BaseSkill::triggerGroundFadeHaloSkill},
};

} // namespace

void DefenderSkill::activeSkill(Ref<SkillData> record) {
    BaseSkill::activeSkill(record);
    const auto* const row = std::ranges::find(kEmitters, record->skillBaseType(), &Emitters::kind);
    const bool isKnown = row != std::end(kEmitters);
    // A kind that the table lacks clears both pointers, which also removes whatever an earlier
    // record or a caller had set.
    castEmitter = isKnown ? row->onCast : nullptr;
    triggerEmitter = isKnown ? row->onTrigger : nullptr;
}

Routine DefenderSkill::runSkillAffect() {
    return castEmitter != nullptr ? (this->*castEmitter)() : triggerSkillAffect(triggerAtTarget());
}

Routine DefenderSkill::triggerSkillAffect(TriggerData trigger) {
    return triggerEmitter != nullptr ? (this->*triggerEmitter)(std::move(trigger)) : Routine();
}

TriggerData DefenderSkill::triggerAtTarget() {
    const Life<EnemyNode> target = enemyAndAngle.enemy.as<EnemyNode>();
    const Vector3 origin = attributer->getSkillActivePosition();
    TriggerData trigger = DefenceUtil::getTriggerData(shared_from_this(), origin, target);
    trigger.originAngle = enemyAndAngle.angle;
    trigger.executeAngle = enemyAndAngle.angle;
    // Without a target the effect acts where it starts, so the trigger still has a position.
    trigger.executePosition = target ? target->getBodyPosition() : origin;
    return trigger;
}

} // namespace zel::sample
