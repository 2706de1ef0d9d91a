/*
 * Sets up pooled call records and answers what is asked of an effect. Create takes a record from
 * the pool and has to run Init before handing it out, since Init binds the record to its owner,
 * skill and row.
 */
#include "zel/battle/core/effects/call_data.h"

#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/damage/damage_data.h"
#include "zel/battle/core/effects/effect_damage.h"

namespace zel {

Ref<CallData> CallData::Create(AttributerData& owner, const Ref<SkillData>& skill,
                               const cfg::battle::SkillCall& config,
                               const TriggerQueue& triggerQueue) {
    const auto call = ReferencePool::acquire<CallData>();
    call->Init(owner, skill, config, triggerQueue);
    return call;
}

void CallData::Init(AttributerData& owner, const Ref<SkillData>& skill,
                    const cfg::battle::SkillCall& config, const TriggerQueue& triggerQueue) {
    initFromRow(owner, skill, config, triggerQueue);
}

cfg::battle::GainSourceType CallData::holderKind() const {
    return cfg::battle::GainSourceType::Call;
}

std::span<const cfg::battle::SkillSelectorType> CallData::selectorTypes() const {
    return {};
}

DamageData CallData::getDamage(AttributerData& /*target*/, const DamageExtraData& /*extra*/) {
    AttributesData& owner = *baseAttributes();
    // blankRequestOf fills only the identity fields, so damageValue stays 0 here. The two critical
    // numbers come from baseAttributes(), which must not be null at this point.
    DamageData request = blankRequestOf(*this);
    request.critRate = owner[cfg::battle::AttributeType::CriticalRate].floatValue();
    request.critDamage = owner[cfg::battle::AttributeType::CriticalDamage].floatValue();
    return request;
}

} // namespace zel
