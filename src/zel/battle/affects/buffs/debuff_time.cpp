#include "zel/battle/affects/buffs/debuff_time.h"

#include "zel/base/numbers.h"
#include "zel/battle/core/attributes/attributes_data.h"

#include <algorithm>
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

constexpr int kWhole = 10000; ///< Resistances are configured in ten-thousandths.

/// What the target's resistances leave of a debuff, from 0 to 1. Counted in whole ten-thousandths:
/// each resistance reads as a float a little off its value, and 0.4 and 0.6 come to 0.99999994,
/// which would leave a fully resisted debuff a moment to land in.
float shareLeft(StatusType status, const AttributesData& target) {
    const float resisted =
        target.getAttrFloatValue(AttributeType::DebuffResistance) + resistanceTo(status, target);
    const int resistedUnits = std::clamp(roundToInt(resisted * toFloat(kWhole)), 0, kWhole);
    return tenThousandthsToFraction(kWhole - resistedUnits);
}

} // namespace

float debuffTime(float duration, StatusType status, const AttributesData& caster,
                 const AttributesData& target) {
    const float rate = caster.getAttrFloatValue(AttributeType::DebuffTimeRate);
    return (rate + 1.0F) * duration * shareLeft(status, target);
}

} // namespace zel
