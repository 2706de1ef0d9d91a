/*
 * Runs a skill's cooldown and starts its casts. After activeSkill has bound a record, Update
 * counts the remaining time down and fires at zero; fire refills the cooldown and starts the cast
 * as a coroutine. It also clears the start and done flags, one of which must be set again before
 * the count goes on, depending on the cooldown type. The remaining time lives in the record, not
 * in the skill.
 */
#include "zel/battle/units/skills/base_skill.h"

#include "zel/battle/core/attributers/attributer_data.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/attributes/skill_attr_data.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_data.h"
#include "zel/battle/core/bridge/defence_ui_layer.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/effects/affect_base_data.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/battle/units/attributer.h"
#include "zel/services/routines/coroutine_mgr.h"

#include <algorithm>

namespace zel {

using cfg::battle::AttrSkillType;
using cfg::battle::SkillCdType;
using cfg::battle::SkillType;

namespace {

constexpr int kUnlimitedRange = 10000;
constexpr int kFirstWeaponBranch = 2;

void stopAndForget(std::string& tag) {
    if (!tag.empty()) {
        CoroutineMgr::Instance().stopCoroutine(tag);
        tag.clear();
    }
}

} // namespace

BaseSkill::~BaseSkill() = default;

void BaseSkill::activeSkill(Ref<SkillData> record) {
    skillData = record;
    affectData = record->affectData();
    skillCdTime = fullCooldown();
    // A record with no time left starts with the full cooldown, so a newly bound skill does not
    // fire at once.
    if (cdCurrent() <= 0.0F) {
        cdCurrent(skillCdTime);
    }
    isSkillReady = false;
    // Both flags begin as true, so the count runs under either cooldown type before there has been
    // a cast.
    isSkillStart = true;
    isSkillDone = true;
}

void BaseSkill::deactiveSkill() {
    stopAndForget(prepareSkillCor);
    stopAndForget(runSkillCor);
    isSkillDone = true;
}

void BaseSkill::stopSkill() {
    if (runSkillCor.empty()) {
        return;
    }
    // A cooldown that waits for the end of this cast would otherwise never start again.
    if (m_isLatestUseCast && CoroutineMgr::Instance().isRunning(runSkillCor)) {
        isSkillDone = true;
    }
    // The hook may pool the owner, which drops its skills.
    const std::shared_ptr<BaseSkill> self = weak_from_this().lock();
    stopAndForget(runSkillCor);
    onSkillStop();
}

void BaseSkill::Update() {
    const SkillCdType cdType = skillCdType();
    if ((cdType == SkillCdType::SkillStart && isSkillStart) ||
        (cdType == SkillCdType::SkillEnd && isSkillDone)) {
        countDown();
    }
    // The exact comparison works because countDown clamps the time to 0.
    if (cdCurrent() != 0.0F) {
        return;
    }
    isSkillReady = true;
    // A Loop skill fires by itself, while an Active one stays ready at zero until it is asked.
    // Other types become ready here and no more.
    if (skillType() == SkillType::Loop || (skillType() == SkillType::Active && isActiveSkill)) {
        fire();
    }
}

// A Cd of 4 and a FireRate of -0.25 give 3 seconds.
float BaseSkill::fullCooldown() const {
    const float fireRate = attributer->attributerData()->attributes()->getAttrFloatValue(
        cfg::battle::AttributeType::FireRate);
    return skillData->attributes()->getAttrFloatValue(AttrSkillType::Cd) * (1.0F + fireRate);
}

void BaseSkill::countDown() {
    // The owner's time scale stretches the wait: at a scale of 0.5, a cooldown of 2 s takes 4 s of
    // battle time.
    cdCurrent(std::max(0.0F, cdCurrent() - BattleTime::deltaTime() * attributer->getTimeScale()));

    // A full cooldown of 0 would divide by zero, so it is shown as finished.
    const float fraction = skillCdTime != 0.0F ? cdCurrent() / skillCdTime : 0.0F;
    if (skillData->branchId() >= kFirstWeaponBranch) {
        BattleAOT::DefenceUILayer().refreshWeaponCd(attributer->attributerData()->indexId(),
                                                    fraction);
    } else if (skillType() == SkillType::Active) {
        BattleAOT::DefenceUILayer().updateHeroActiveSkillCd(fraction);
    }
}

void BaseSkill::fire() {
    // One request is good for one cast. The flags and the new cooldown are all set before the
    // routine starts, so its first step already finds them in place.
    isActiveSkill = false;
    isSkillReady = false;
    isSkillStart = false;
    isSkillDone = false;

    // Worked out anew for each cast, so a change in the owner's fire rate counts from the next
    // cast on.
    skillCdTime = fullCooldown();
    attributer->setAttackAnimationSpeed(skillCdTime);
    const float elementalChange =
        BattleAOT::DefenceData().getKernelBuffData().getElementalSkillReducePercent(
            attributer->attributerData()->elementalType());
    // The elemental change alters the wait but not skillCdTime, which the attack animation and the
    // display go by. With 10 s and a change of -0.2 the count starts at 8 s, and the display near
    // 0.8 instead of 1.
    cdCurrent((1.0F + elementalChange) * skillCdTime);

    const std::shared_ptr<BaseSkill> self = shared_from_this();
    prepareSkillCor = CoroutineMgr::Instance().startCoroutine(skillRunner());
}

void BaseSkill::startUse(Routine routine, UseId use, bool isCast) {
    // A routine that is over in its first step may have made the owner drop this skill.
    const std::shared_ptr<BaseSkill> self = shared_from_this();
    // The tag, the use and the cast flag are stored once startCoroutine returns, so during the
    // routine's first step they still describe the previous use.
    runSkillCor = CoroutineMgr::Instance().startCoroutine(std::move(routine));
    m_latestUse = use;
    m_isLatestUseCast = isCast;
}

bool BaseSkill::isOwnerActive() const {
    return attributer && attributer->isActive();
}

bool BaseSkill::isOwnedByEnemy() const {
    return attributer && attributer->attributerData() &&
           attributer->attributerType() == cfg::battle::AttributerType::Enemy;
}

float BaseSkill::cdCurrent() const {
    return skillData->cdCurrent;
}

void BaseSkill::cdCurrent(float seconds) {
    skillData->cdCurrent = seconds;
}

int BaseSkill::skillId() const {
    return skillData->skillId();
}

SkillType BaseSkill::skillType() const {
    return skillData->skillType();
}

SkillCdType BaseSkill::skillCdType() const {
    return skillData->skillCdType();
}

int BaseSkill::affectId() const {
    return affectData->affectId();
}

float BaseSkill::waveInterval() const {
    return skillData->repeatGap();
}

int BaseSkill::skillRange() const {
    const int range = skillData->attributes()->getAttrIntValue(AttrSkillType::Range);
    return range != 0 ? range : kUnlimitedRange;
}

// Accepts a record without attributes, which the other attribute getters here do not.
int BaseSkill::affectWave() const {
    const Ref<SkillAttrData>& attributes = skillData->attributes();
    return attributes ? std::max(1, attributes->getAttrIntValue(AttrSkillType::AffectWave)) : 1;
}

int BaseSkill::affectCount() const {
    return std::max(1, skillData->attributes()->getAttrIntValue(AttrSkillType::AffectCount));
}

int BaseSkill::affectAngle() const {
    return skillData->attributes()->getAttrIntValue(AttrSkillType::AffectAngle);
}

int BaseSkill::affectRadius() const {
    return skillData->attributes()->getAttrIntValue(AttrSkillType::AffectRadius);
}

} // namespace zel
