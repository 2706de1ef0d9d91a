/*
 * Implements the shared part of effect records: binding to a config row, holding the attributes
 * made from it and letting gains change them. A record has to go through initFromRow before use,
 * and Clear undoes that. In between, isTargetOf tells whether a gain fits, addModifiers applies it
 * under its tag and removeModifiers takes it off by that tag. DamagingRecord reads the resulting
 * attributes back as the input of the damage formula.
 */
#include "zel/battle/core/effects/effect_record.h"

#include "zel/battle/core/attributes/affect_attr_data.h"
#include "zel/battle/core/attributes/buff_attr_data.h"
#include "zel/battle/core/attributes/bullet_attr_data.h"
#include "zel/battle/core/attributes/call_attr_data.h"
#include "zel/battle/core/effects/effect_damage.h"
#include "zel/battle/core/gains/gain_data.h"
#include "zel/battle/core/gains/gain_rules.h"
#include "zel/battle/core/record_handles.h"
#include "zel/config/rows.h"

namespace zel {
namespace {

using namespace cfg::battle;

// The row serves only to select the overload at compile time, which picks the part of the gain
// meant for this kind of effect. A new row type needs an overload of its own.
const auto& changesFor(const SkillAffect& /*row*/, const GainData& gain) {
    return gain.affectAttrGain();
}

const auto& changesFor(const SkillProjectileAffect& /*row*/, const GainData& gain) {
    return gain.bulletAttrGain();
}

const auto& changesFor(const Buff& /*row*/, const GainData& gain) {
    return gain.buffAttrGain();
}

const auto& changesFor(const SkillCall& /*row*/, const GainData& gain) {
    return gain.callAttrGain();
}

} // namespace

template <class Row, class Attributes>
void EffectRecord<Row, Attributes>::initFromRow(AttributerData& owner, const Ref<SkillData>& skill,
                                                const Row& config,
                                                const TriggerQueue& triggerQueue) {
    InitBase(owner, skill, config.Id, config.SkillEvent_Ref, triggerQueue);
    // Keeps the address of the row and no copy, so the row must outlive the record's use.
    m_row = &config;
    m_attributes = Attributes::Create(config.Attr);
}

template <class Row, class Attributes>
std::string EffectRecord<Row, Attributes>::GetGainString() const {
    return m_attributes->GetGainString();
}

template <class Row, class Attributes>
bool EffectRecord<Row, Attributes>::isTargetOf(const GainData& gain) const {
    // Decided at compile time: rows with a GroupType also pass it to the rule, and the others are
    // matched by holder kind and id alone.
    if constexpr (requires { row().GroupType; }) {
        return isGainCanApply(gain, holderKind(), affectId(), row().GroupType);
    } else {
        return isGainCanApply(gain, holderKind(), affectId());
    }
}

template <class Row, class Attributes>
void EffectRecord<Row, Attributes>::addModifiers(const GainData& gain, int count) {
    // The tag stored here is the key for removal, so removeModifiers must be given the same one.
    m_attributes->AddGainAttr(gain.gainTag(), changesFor(row(), gain), count);
}

template <class Row, class Attributes>
bool EffectRecord<Row, Attributes>::removeModifiers(std::string_view gainTag,
                                                    UnitGainRows /*unitRows*/) {
    return removeHeldGain(*m_attributes, gainTag);
}

template <class Row, class Attributes>
void EffectRecord<Row, Attributes>::Clear() {
    AffectBaseData::Clear();
    // From here until the next initFromRow there is no row, so isTargetOf and addModifiers must
    // not be called.
    m_row = nullptr;
    releaseOwned(m_attributes);
}

template <class Row, class Attributes, class Kind>
ElementalType DamagingRecord<Row, Attributes, Kind>::elementType() const {
    return static_cast<ElementalType>(this->attributes()->getAttrIntValue(Kind::Element));
}

template <class Row, class Attributes, class Kind>
EffectNumbers DamagingRecord<Row, Attributes, Kind>::damageNumbers() const {
    Attributes& own = *this->attributes();
    const auto statusBonus = [&own](Kind status, Kind increase) {
        return StatusBonus{static_cast<StatusType>(own.getAttrIntValue(status)),
                           own.getAttrFloatValue(increase)};
    };
    // One attribute feeds two fields: floatValue() includes gains, while baseValue() does not and
    // so still shows the harmless marker after gains.
    const Numeric& damage = own[Kind::Damage];
    // Decay and stacks stay empty here, and the formula skips those steps unless they are filled
    // in later.
    return {
        .source = damageSource(),
        .element = elementType(),
        .coefficient = damage.floatValue(),
        .configuredDamage = damage.baseValue(),
        .limit = own.getAttrFloatValue(Kind::DamageLimit),
        .damageBonus = statusBonus(Kind::DamageStatus, Kind::DamageStatusIncrease),
        .criticalRateBonus = statusBonus(Kind::CriticalStatus, Kind::CriticalStatusIncrease),
        .criticalDamageBonus =
            statusBonus(Kind::CriticalDamageStatus, Kind::CriticalDamageStatusIncrease),
    };
}

// The member bodies live in this source file, so other files can link only against the pairs
// listed here.
template class EffectRecord<SkillAffect, AffectAttrData>;
template class EffectRecord<SkillProjectileAffect, BulletAttrData>;
template class EffectRecord<Buff, BuffAttrData>;
template class EffectRecord<SkillCall, CallAttrData>;

// Calls have no entry in this list, because CallData builds on EffectRecord directly.
template class DamagingRecord<SkillAffect, AffectAttrData, AttrAffectType>;
template class DamagingRecord<SkillProjectileAffect, BulletAttrData, AttrBulletType>;
template class DamagingRecord<Buff, BuffAttrData, AttrBuffType>;

} // namespace zel
