/*
 * Handles the part of an effect record that does not depend on the kind of effect. InitBase ties
 * the record to its owner and skill, works out the template path and extends the trigger chain.
 * initAffectEventDict enters the events later and reads what InitBase stored, so it has to run
 * second. Damage and heal requests get an empty answer here unless a subclass overrides them.
 * Clear drops the references to the owner and skill.
 */
#include "zel/battle/core/effects/affect_base_data.h"

#include "zel/base/format.h"
#include "zel/battle/core/attributers/a_enemy_data.h"
#include "zel/battle/core/attributers/a_hero_data.h"
#include "zel/battle/core/attributers/a_weapon_data.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_constants_helper.h"
#include "zel/battle/core/damage/damage_data.h"
#include "zel/battle/core/damage/heal_data.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/services/log/log_util.h"

namespace zel {

using cfg::battle::AttributerType;
using cfg::battle::WeaponType;

void AffectBaseData::InitBase(AttributerData& owner, const Ref<SkillData>& skill, int affectId,
                              EventRows skillEvents, const TriggerQueue& triggerQueue) {
    m_attributerData = owner;
    m_isActive = true;
    m_baseAttributes = owner.attributes();
    m_skillData = skill;
    m_skillEventList = skillEvents;
    m_affectId = affectId;
    // The path and the chain both need a skill, so an effect without one keeps them as Clear left
    // them, empty.
    if (!skill) {
        return;
    }
    m_skillAttributes = skill->attributes();
    // The path rule reads this record's id and kind, so m_affectId has to be set by now.
    m_prefabPath = getAffectPrefabPath(owner, *skill, *this);
    m_triggerQueue = triggerQueue;
    // Added last, so that events entered from this record carry the chain that led here, ending in
    // this effect's kind and id.
    m_triggerQueue.push_back(formatText("{0}:{1}", affectType(), affectId));
}

std::string AffectBaseData::getAffectPrefabPath(AttributerData& owner, SkillData& skill,
                                                AffectBaseData& affect) {
    const auto rules = BattleAOT::DefenceConstantsHelper();
    const int skillId = skill.skillId();
    const int affectId = affect.affectId();
    // Common skills are tested first, whatever the owner, so a buff of a common skill still gets a
    // path; the buff test below would leave it empty.
    if (deref(rules).IsCommonSkill(skillId)) {
        return rules->GetCommonSkillAffectPath(skillId, affectId, skill, affect);
    }
    if (affect.affectType() == AffectType::Buff) {
        return {};
    }
    switch (owner.attributerType()) {
    case AttributerType::Enemy:
        return rules->GetEnemySkillAffectPath(skillId, affectId, *Ref(&owner).as<AEnemyData>(),
                                              skill, affect);
    case AttributerType::Hero: {
        AHeroData& hero = *Ref(&owner).as<AHeroData>();
        return rules->GetHeroSkillAffectPath(hero.getHeroId(), skillId, affectId, hero, skill,
                                             affect);
    }
    case AttributerType::Weapon: {
        AWeaponData& weapon = *Ref(&owner).as<AWeaponData>();
        return rules->GetWeaponSkillAffectPath(weapon.getWeaponId(), skillId, affectId, weapon,
                                               skill, affect);
    }
    case AttributerType::Wall:
        return rules->GetWallSkillAffectPath(skillId, affectId, skill, affect);
    default:
        LogUtil::LogError("获取技能效果预制件路径失败，attributerType:{0} skillId:{1}",
                          owner.attributerType(), skillId);
        return {};
    }
}

void AffectBaseData::initAffectEventDict() {
    const int branchId = m_skillData ? m_skillData->branchId() : 0;
    for (const cfg::battle::SkillEvent* const eventRow : m_skillEventList) {
        if (eventRow != nullptr) {
            enterEvent(*m_attributerData->getEventData(
                m_skillData, this, branchId, EventerType::Affecter, *eventRow, m_triggerQueue));
        }
    }
}

bool AffectBaseData::belongsToEnemy() const {
    return m_attributerData->attributerType() == AttributerType::Enemy;
}

WeaponType AffectBaseData::weaponType() const {
    // The owner is asked on first use and the answer is kept until Clear. None does not count as
    // an answer, so an owner that is no weapon is checked again each time.
    if (m_weaponType == WeaponType::None && m_attributerData &&
        m_attributerData->attributerType() == AttributerType::Weapon) {
        m_weaponType = m_attributerData->weaponType();
    }
    return m_weaponType;
}

cfg::battle::ZoneType AffectBaseData::zoneType() const {
    return m_skillData ? m_skillData->zoneType() : cfg::battle::ZoneType::All;
}

DamageData AffectBaseData::getDamage(AttributerData& /*target*/, const DamageExtraData& /*extra*/) {
    LogUtil::LogError("AffectBaseData getDamage 请在子类中实现");
    // The hit rate is 0 here, whereas a default DamageData would carry a hit rate of 1.
    return DamageData::allZero();
}

HealData AffectBaseData::getHeal(AttributerData& /*target*/, const HealExtraData& /*extra*/) {
    LogUtil::LogError("AffectBaseData getHeal 请在子类中实现");
    return HealData::CreateDefault();
}

void AffectBaseData::Clear() {
    GainHolder::Clear();
    m_isActive = false;
    m_attributerData = nullptr;
    m_baseAttributes = nullptr;
    m_skillData = nullptr;
    m_skillAttributes = nullptr;
    m_skillEventList = {};
    m_affectId = 0;
    m_prefabPath.clear();
    // weaponType asks the owner only while this is None, so a reused record would otherwise report
    // the former owner's weapon.
    m_weaponType = WeaponType::None;
    m_triggerQueue.clear();
    emptyEventLists();
}

} // namespace zel
