/*
 * Adds an aura buff to the effect record that the base class fills from its row. The AuraBuff
 * attribute names the buff, which is looked up at Init and again when a gain is applied to the
 * record, so it follows a change of that attribute to another buff. Damage goes to the shared
 * effect computation, and a record that is not valid asks for nothing.
 */
#include "zel/battle/core/effects/affect_data.h"

#include "zel/battle/core/attributers/attributer_data.h"
#include "zel/battle/core/attributes/affect_attr_data.h"
#include "zel/battle/core/attributes/buff_attr_data.h"
#include "zel/battle/core/damage/damage_data.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/battle/core/effects/effect_damage.h"
#include "zel/config/aot_battle_config_util.h"
#include "zel/services/log/log_util.h"

namespace zel {

Ref<AffectData> AffectData::Create(AttributerData& owner, const Ref<SkillData>& skill,
                                   const cfg::battle::SkillAffect& config,
                                   const TriggerQueue& triggerQueue) {
    const auto affect = ReferencePool::acquire<AffectData>();
    affect->Init(owner, skill, config, triggerQueue);
    return affect;
}

void AffectData::Init(AttributerData& owner, const Ref<SkillData>& skill,
                      const cfg::battle::SkillAffect& config, const TriggerQueue& triggerQueue) {
    initFromRow(owner, skill, config, triggerQueue);
    refreshAuraBuff();
}

void AffectData::onGainApplied(const GainData& /*gain*/) {
    refreshAuraBuff();
}

void AffectData::refreshAuraBuff() {
    const int buffId = attributes()->getAttrIntValue(cfg::battle::AttrAffectType::AuraBuff);
    // Zero or less means that there is nothing to look up: an aura buff set earlier stays and is
    // not removed.
    if (buffId > 0) {
        setAuraBuff(buffId);
    }
}

void AffectData::setAuraBuff(int buffId) {
    const cfg::battle::Buff* const buffRow = AotBattleConfigUtil::getBuffConfig(buffId);
    if (buffRow == nullptr) {
        return;
    }
    // The buff gets an empty trigger chain, so nothing of this effect's own chain is passed on.
    // The two checks below only log; a buff that fails them is still kept.
    m_auraBuff = attributerData()->getBuffData(skillData(), *buffRow, {});
    if (m_auraBuff->durationType() != cfg::battle::SkillDurationType::Infinite) {
        LogUtil::LogError("AffectData setAuraBuff: 光环Buff必须是永久类型 BuffId: {0}", buffId);
    }
    if (m_auraBuff->attributes()->getAttrFloatValue(cfg::battle::AttrBuffType::Duration) != 0.0F) {
        LogUtil::LogError("AffectData setAuraBuff: 光环Buff的持续时间必须为0 BuffId: {0}", buffId);
    }
}

cfg::battle::GainSourceType AffectData::holderKind() const {
    return cfg::battle::GainSourceType::Affect;
}

std::span<const cfg::battle::SkillSelectorType> AffectData::selectorTypes() const {
    return row().Selector;
}

DamageData AffectData::getDamage(AttributerData& target, const DamageExtraData& /*extra*/) {
    return isValid() ? computeEffectDamage(*this, damageNumbers(), target) : DamageData::allZero();
}

void AffectData::Clear() {
    DamagingRecord::Clear();
    // Only the reference is dropped, since the owner's cache owns the buff.
    m_auraBuff = nullptr;
}

} // namespace zel
