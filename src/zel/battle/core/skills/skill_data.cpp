/*
 * Sets up one skill of a unit from its row and keeps its attributes, effect and events. The order
 * matters: `Create` and `Init` set the row, owner and attributes, then `initAffectData` finds the
 * effect, and `initSkillEventMap` hands that effect to the events and files them through
 * `EventOwner`. Each step passes on the trigger chain, which by then ends with this skill. Gains
 * later change the attributes by tag, and `Clear` readies the record for the pool.
 */
#include "zel/battle/core/skills/skill_data.h"

#include "zel/base/format.h"
#include "zel/battle/core/attributers/attributer_data.h"
#include "zel/battle/core/attributes/skill_attr_data.h"
#include "zel/battle/core/effects/affect_data.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/battle/core/effects/bullet_data.h"
#include "zel/battle/core/effects/call_data.h"
#include "zel/battle/core/gains/gain_data.h"
#include "zel/battle/core/gains/gain_rules.h"
#include "zel/battle/core/record_handles.h"
#include "zel/config/aot_battle_config_util.h"
#include "zel/services/log/log_util.h"

#include <algorithm>

namespace zel {
namespace {

using cfg::battle::AttrSkillType;
using cfg::battle::EventSelectorType;

/// Effect row ids are allotted by millions, in the order of `AffectType`.
constexpr int kEffectIdsPerKind = 1'000'000;

/// A skill's own events fire when there is no hit or effect to aim at.
bool needsHitOrEffect(EventSelectorType selector) {
    return selector == EventSelectorType::HitTarget || selector == EventSelectorType::HitPosition ||
           selector == EventSelectorType::Affect;
}

} // namespace

// Done once per object: `Clear` empties the lists but keeps them, so a record taken from the pool
// again has them already.
SkillData::SkillData() {
    createAllEventLists();
}

Ref<SkillData> SkillData::Create(AttributerData& owner, const cfg::battle::Skill& row,
                                 const TriggerQueue& triggerQueue) {
    const auto skill = ReferencePool::acquire<SkillData>();
    skill->Init(owner, row, triggerQueue);
    return skill;
}

void SkillData::Init(AttributerData& owner, const cfg::battle::Skill& row,
                     const TriggerQueue& triggerQueue) {
    m_isActivate = true;
    m_skillConfig = &row;
    m_attributerData = owner;
    m_attributes = SkillAttrData::Create(row.Attr);
    // The floor of `Cd` is the value that `CdMin` has at this point.
    m_attributes->SetMinLimit(AttrSkillType::Cd, (*m_attributes)[AttrSkillType::CdMin].intValue());
    m_triggerQueue = triggerQueue;
    m_triggerQueue.push_back(formatText("Skill:{0}", row.Id));
    // Comes last, as the checks read both the row and the attributes.
    reportConfigFaults();
}

// Logs faults without stopping the setup. The two cooldown checks concern just skills of type
// `Loop`.
void SkillData::reportConfigFaults() const {
    if (affectGroupId() == 0) {
        LogUtil::LogError("技能效果组Id未配置 skillId = {0}", skillId());
    }
    const bool loops = skillType() == cfg::battle::SkillType::Loop;
    if (loops && skillCdType() == cfg::battle::SkillCdType::None) {
        LogUtil::LogError("循环类型技能CD类型未配置 skillId = {0}", skillId());
    }
    if (loops && m_attributes->getAttrFloatValue(AttrSkillType::Cd) == 0.0F) {
        LogUtil::LogError("循环类型技能CD时间未配置 skillId = {0}", skillId());
    }
    if (hasWavesWithoutGap()) {
        LogUtil::LogError("子弹波数大于1时，重复间隔必须大于0，skillId:{0}", skillId());
    }
}

// Two waves with a gap of 0 count as a fault, a single wave does not. The wave count is an
// attribute, which gains can change, but the gap comes straight from the row.
bool SkillData::hasWavesWithoutGap() const {
    return m_attributes->getAttrIntValue(AttrSkillType::AffectWave) >= 2 && repeatGap() == 0.0F;
}

void SkillData::initAffectData() {
    AttributerData& owner = *m_attributerData;
    const int effectId = affectGroupId();
    // Integer division gives the kind: 2,000,015 / 1,000,000 is 2, so the id belongs to the
    // `AffectType` of value 2. A result outside the four cases, or an id without a row, leaves
    // `m_affectData` null.
    switch (static_cast<AffectType>(effectId / kEffectIdsPerKind)) {
    case AffectType::Affect:
        if (const auto* const effect = AotBattleConfigUtil::getAffectConfig(effectId)) {
            m_affectData = owner.getAffectData(this, *effect, m_triggerQueue);
        }
        break;
    case AffectType::Bullet:
        if (const auto* const effect = AotBattleConfigUtil::getBulletConfig(effectId)) {
            m_affectData = owner.getBulletData(this, *effect, m_triggerQueue);
        }
        break;
    case AffectType::Buff:
        if (const auto* const effect = AotBattleConfigUtil::getBuffConfig(effectId)) {
            m_affectData = owner.getBuffData(this, *effect, m_triggerQueue);
        }
        break;
    case AffectType::Call:
        if (const auto* const effect = AotBattleConfigUtil::getCallConfig(effectId)) {
            m_affectData = owner.getCallData(this, *effect, m_triggerQueue);
        }
        break;
    default:
        break;
    }
}

// Must follow `initAffectData`; otherwise the events would be given a null effect.
void SkillData::initSkillEventMap() {
    for (const cfg::battle::SkillEvent* const eventRow : skillEvents()) {
        if (eventRow == nullptr) {
            continue;
        }
        const Ref<EventData> event = m_attributerData->getEventData(
            this, m_affectData, branchId(), EventerType::Skiller, *eventRow, m_triggerQueue);
        // The event is reported but still filed below. One unsuitable selector among several is
        // enough for the report.
        if (std::ranges::any_of(eventRow->EventSelectorType, needsHitOrEffect)) {
            LogUtil::LogError("技能触发事件配置错误，不允许包含命中目标、命中位置、目标位置 "
                              "SkillId = {0}, EventId = {1}",
                              skillId(), eventRow->Id);
        }
        enterEvent(*event);
    }
}

// Follows the owner, so it can be asked between `Init` and `Clear`. `hasTriggerEvent` uses it to
// keep enemies out of the debug choice.
bool SkillData::belongsToEnemy() const {
    return m_attributerData->attributerType() == cfg::battle::AttributerType::Enemy;
}

cfg::battle::GainSourceType SkillData::holderKind() const {
    return cfg::battle::GainSourceType::Skill;
}

// Unlike an event, a skill offers its groups for the match as well as its id.
bool SkillData::isTargetOf(const GainData& gain) const {
    return isGainCanApply(gain, holderKind(), skillId(), groupType());
}

void SkillData::addModifiers(const GainData& gain, int count) {
    m_attributes->AddGainAttr(gain.gainTag(), gain.skillAttrGain(), count);
}

bool SkillData::removeModifiers(std::string_view gainTag, UnitGainRows /*unitRows*/) {
    return removeHeldGain(*m_attributes, gainTag);
}

// Repeats the check from `Init`, since a gain may raise the waves from 1 to 2 while the row's gap
// is still 0. The gain stays applied; the log names it beside the skill.
void SkillData::onGainApplied(const GainData& gain) {
    if (hasWavesWithoutGap()) {
        LogUtil::LogError("子弹波数大于1时，重复间隔必须大于0，skillId:{0} gainId:{1}", skillId(),
                          gain.gainId());
    }
}

// Returns just the attributes to the pool. The effect and the events are forgotten here, as the
// unit hands them out and keeps them.
void SkillData::Clear() {
    GainHolder::Clear();
    m_isActivate = false;
    m_skillConfig = nullptr;
    m_affectData = nullptr;
    m_attributerData = nullptr;
    cdCurrent = 0.0F;
    m_triggerQueue.clear();
    releaseOwned(m_attributes);
    emptyEventLists();
}

} // namespace zel
