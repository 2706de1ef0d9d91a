/*
 * Fills buff records and answers for their stacks, gains, damage and heals. Init reads the row and
 * the attributes, then builds the gain list from the row's own gains or, above level 0, from rows
 * offset by the level. A gain applied to the buff later may change that level and so rebuild the
 * list. Stack counts are kept apart from this, by running buff, and feed the damage request. The
 * record owns its gains and releases them in ClearGainList.
 */
#include "zel/battle/core/effects/buff_data.h"

#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/battle/core/attributes/buff_attr_data.h"
#include "zel/battle/core/constants/battle_settings.h"
#include "zel/battle/core/damage/damage_data.h"
#include "zel/battle/core/damage/heal_data.h"
#include "zel/battle/core/effects/damage_terms.h"
#include "zel/battle/core/gains/gain_data.h"
#include "zel/battle/core/record_handles.h"
#include "zel/config/aot_battle_config_util.h"

namespace zel {

using cfg::battle::AttrBuffType;
using cfg::battle::StatusType;

Ref<BuffData> BuffData::Create(AttributerData& owner, const Ref<SkillData>& skill,
                               const cfg::battle::Buff& config, const TriggerQueue& triggerQueue) {
    const auto buff = ReferencePool::acquire<BuffData>();
    buff->Init(owner, skill, config, triggerQueue);
    return buff;
}

void BuffData::Init(AttributerData& owner, const Ref<SkillData>& skill,
                    const cfg::battle::Buff& config, const TriggerQueue& triggerQueue) {
    initFromRow(owner, skill, config, triggerQueue);
    m_specialLogic = config.SpLogic;
    m_buffOverrideType = config.BuffOverrideType;
    m_target = config.Target;
    // Remembered so that onGainApplied can tell a change of level from other gains.
    m_gainLevel = attributes()->getAttrIntValue(AttrBuffType::GainLevel);
    if (m_gainLevel > 0) {
        initLevelBuffGain();
        return;
    }
    for (const cfg::battle::SkillGain* const gainRow : config.AttrModifier_Ref) {
        appendGain(gainRow);
    }
}

StatusType BuffData::statusType() const {
    return static_cast<StatusType>(attributes()->getAttrIntValue(AttrBuffType::StutasType));
}

bool BuffData::isControlBuff(StatusType status) {
    // The range test relies on the order of the enum: a status placed between FireStun and
    // EnergyStun counts as control.
    return status == StatusType::Stun || status == StatusType::Immobilized ||
           (status >= StatusType::FireStun && status <= StatusType::EnergyStun);
}

int BuffData::maxStacking() const {
    return attributes()->getAttrIntValue(AttrBuffType::MaxStacks);
}

void BuffData::addStacking(std::int64_t indexId) {
    // With a maximum of 3, four calls give 1, 2, 3 and 3. If the maximum has dropped below the
    // count since, the next call lowers the count to it.
    if (int* const stacks = m_stackingDict.find(indexId)) {
        *stacks = *stacks < maxStacking() ? *stacks + 1 : maxStacking();
    } else {
        m_stackingDict.insert(indexId, 1);
    }
}

int BuffData::reduceStacking(std::int64_t indexId) {
    int* const stacks = m_stackingDict.find(indexId);
    // The entry stays when its last stack goes, so getStacking answers 0 for a stacking buff, and
    // not 1, until removeStacking erases it.
    return stacks != nullptr ? *stacks = wrappingSubtract(*stacks, 1) : kNotStacked;
}

void BuffData::removeStacking(std::int64_t indexId) {
    m_stackingDict.erase(indexId);
}

int BuffData::getStacking(std::int64_t indexId) const {
    return isStackingBuff() ? m_stackingDict.valueOr(indexId, 1) : 1;
}

void BuffData::appendGain(const cfg::battle::SkillGain* gainRow) {
    if (gainRow != nullptr) {
        m_gainList.push_back(GainData::Create(*gainRow, GainType::Buff, buffId()));
    }
}

void BuffData::initLevelBuffGain() {
    for (const int gainId : gainIdList()) {
        // Level 2 turns a listed gain 5001 into row 5003. The rows are appended, so a rebuild has
        // to clear the list first.
        appendGain(AotBattleConfigUtil::getSkillGain(wrappingAdd(gainId, m_gainLevel)));
    }
}

void BuffData::ClearGainList() {
    for (Ref<GainData>& gain : m_gainList) {
        releaseOwned(gain);
    }
    m_gainList.clear();
}

void BuffData::onGainApplied(const GainData& /*gain*/) {
    const int level = attributes()->getAttrIntValue(AttrBuffType::GainLevel);
    // A gain that leaves the level alone must not rebuild, because that releases every GainData in
    // the list. A level that falls back to 0 selects the listed gains themselves.
    if (level != m_gainLevel) {
        m_gainLevel = level;
        ClearGainList();
        initLevelBuffGain();
    }
}

std::string BuffData::GetBuffGainString() const {
    std::string text;
    for (const Ref<GainData>& gain : m_gainList) {
        appendFormatted(text, "Gain {0}{1};\n", gain->gainId(), gain->ToString());
    }
    return text;
}

cfg::battle::GainSourceType BuffData::holderKind() const {
    return cfg::battle::GainSourceType::Buff;
}

std::span<const cfg::battle::SkillSelectorType> BuffData::selectorTypes() const {
    return {};
}

DamageData BuffData::getDamage(AttributerData& victim, const DamageExtraData& extra) {
    if (!isValid()) {
        return DamageData::allZero();
    }
    EffectNumbers numbers = damageNumbers();
    // One record serves all carriers, so extra.indexId picks whose stacks count; a buff that does
    // not stack counts as 1.
    numbers.stacks = {.overlay = attributes()->getAttrFloatValue(AttrBuffType::Overlay),
                      .count = getStacking(extra.indexId)};
    return computeEffectDamage(*this, numbers, victim);
}

HealData BuffData::getHeal(AttributerData& patient, const HealExtraData& /*extra*/) {
    HealData request = HealData::CreateDefault();
    const float coefficient = attributes()->getAttrFloatValue(AttrBuffType::Heal);
    // A buff without a heal coefficient returns the default request, with a heal of 0 and no skill
    // or effect filled in.
    if (coefficient <= 0.0F) {
        return request;
    }
    const int baseValue = baseValueOf(damageSource(), *attributerData(), patient);
    request.attributerData = attributerData();
    request.weaponType = weaponType();
    request.skillData = skillData();
    request.affectData = this;
    request.affectType = affectType();
    request.elementType = elementType();
    // Rounded up, so a fraction still heals: 0.25 of a base of 150 is 37.5 and asks for 38.
    request.healValue = ceilToInt(coefficient * toFloat(baseValue));
    if (BattleSettings::IsDebug()) {
        request.healInfo = describeHeal(request, coefficient, baseValue);
    }
    return request;
}

void BuffData::Clear() {
    DamagingRecord::Clear();
    m_gainLevel = 0;
    ClearGainList();
    m_stackingDict.clear();
}

} // namespace zel
