#include "zel/battle/affects/buffs/debuff_time.h"

#include "zel/base/math.h"
#include "zel/base/numbers.h"
#include "zel/battle/core/attributes/attributes_data.h"

#include <array>

namespace zel {
namespace {

using cfg::battle::AttributeType;
using cfg::battle::StatusType;

struct Resistance {
    StatusType status;
    AttributeType attribute;
};

constexpr std::array<Resistance, 12> kResistances{{
    {StatusType::Burn, AttributeType::BurnResistance},
    {StatusType::Frostbite, AttributeType::FrostbiteResistance},
    {StatusType::SevereInjury, AttributeType::SevereInjuryResistance},
    {StatusType::Poison, AttributeType::PoisonResistance},
    {StatusType::Paralysis, AttributeType::ParalysisResistance},
    {StatusType::Decay, AttributeType::DecayResistance},
    {StatusType::FireStun, AttributeType::FireStunResistance},
    {StatusType::IceStun, AttributeType::IceStunResistance},
    {StatusType::PhysicalStun, AttributeType::PhysicalStunResistance},
    {StatusType::PoisonStun, AttributeType::PoisonStunResistance},
    {StatusType::ElectricStun, AttributeType::ElectricStunResistance},
    {StatusType::EnergyStun, AttributeType::EnergyStunResistance},
}};

float resistanceTo(StatusType status, const AttributesData& target) {
    for (const Resistance& resistance : kResistances) {
        if (resistance.status == status) {
            return target.getAttrFloatValue(resistance.attribute);
        }
    }
    return 0.0F;
}

/// On the configuration's own unit, so that resistances that add up to 1 resist the debuff fully.
float totalResistance(StatusType status, const AttributesData& target) {
    return roundToTenThousandths(target.getAttrFloatValue(AttributeType::DebuffResistance) +
                                 resistanceTo(status, target));
}

} // namespace

float debuffTime(float duration, StatusType status, const AttributesData& caster,
                 const AttributesData& target) {
    const float rate = caster.getAttrFloatValue(AttributeType::DebuffTimeRate);
    return (rate + 1.0F) * duration * (1.0F - math::clamp01(totalResistance(status, target)));
}

} // namespace zel
