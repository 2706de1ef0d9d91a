/*
 * Reads out of a unit's attributes the damage increases that depend on the weapon type and element
 * of a hit. One routine serves both directions: it takes a table naming the attributes to read,
 * and the two factory functions differ only in the table they pass. The result keeps the weapon
 * and element it was read for, because the debug text needs them to assign each stored amount to
 * the right term.
 */
#include "zel/battle/core/effects/typed_increases.h"

#include "zel/base/format.h"
#include "zel/battle/core/attributes/attributes_data.h"

#include <array>

namespace zel {
namespace {

using cfg::battle::AttributeType;
using cfg::battle::ElementalType;
using cfg::battle::WeaponType;
using enum cfg::battle::AttributeType;

/// The attributes of one direction. Those of the elements are in the order of `ElementalType`.
struct IncreaseKinds {
    AttributeType all;
    AttributeType science;
    AttributeType magic;
    std::array<AttributeType, 6> elements;
};

constexpr IncreaseKinds kDealt{OutDamage,
                               OutScienceDamage,
                               OutMagicDamage,
                               {OutFireDamage, OutIceDamage, OutPhysicalDamage, OutPoisonDamage,
                                OutElectricDamage, OutEnergyDamage}};

constexpr IncreaseKinds kTaken{InDamage,
                               InScienceDamage,
                               InMagicDamage,
                               {InFireDamage, InIceDamage, InPhysicalDamage, InPoisonDamage,
                                InElectricDamage, InEnergyDamage}};

TypedIncreases readIncreases(const IncreaseKinds& kinds, const AttributesData& unit,
                             WeaponType weapon, ElementalType element) {
    TypedIncreases increases{
        .weaponType = weapon, .elementType = element, .forAll = unit.getAttrFloatValue(kinds.all)};
    // Another weapon type leaves `forWeapon` at 0, so `sum()` then counts only the general and
    // element increases.
    if (weapon == WeaponType::Science || weapon == WeaponType::Magic) {
        increases.forWeapon =
            unit.getAttrFloatValue(weapon == WeaponType::Science ? kinds.science : kinds.magic);
    }
    // The bounds keep the index inside the six entries; an element outside them leaves
    // `forElement` at 0. Fire gives place 0, which is `OutFireDamage` in `kDealt`, so both tables
    // must keep the order of the enumeration.
    if (element >= ElementalType::Fire && element <= ElementalType::Energy) {
        const int place = static_cast<int>(element) - static_cast<int>(ElementalType::Fire);
        increases.forElement = unit.getAttrFloatValue(kinds.elements[place]);
    }
    return increases;
}

} // namespace

TypedIncreases TypedIncreases::dealtBy(const AttributesData& unit, WeaponType weapon,
                                       ElementalType element) {
    return readIncreases(kDealt, unit, weapon, element);
}

TypedIncreases TypedIncreases::takenBy(const AttributesData& unit, WeaponType weapon,
                                       ElementalType element) {
    return readIncreases(kTaken, unit, weapon, element);
}

void TypedIncreases::describe(std::string& text) const {
    // Gives the stored increase for the hit's own type and 0 for another. A magic hit with 0.2
    // therefore prints as 0.2 = 0 + 0.2.
    const auto weapon = [this](WeaponType type) { return type == weaponType ? forWeapon : 0.0F; };
    const auto element = [this](ElementalType type) {
        return type == elementType ? forElement : 0.0F;
    };
    appendFormatted(text, "武器类型增伤 WeaponTypeDamage:{0} = TechDamage:{1} + MagicDamage:{2},\n",
                    forWeapon, weapon(WeaponType::Science), weapon(WeaponType::Magic));
    appendFormatted(
        text,
        "元素类型增伤 ElementTypeDamage:{0} = FireDamage:{1} + IceDamage:{2} + "
        "PhysicalDamage:{3} + PoisonDamage:{4} + ElectricDamage:{5} + EnergyDamage:{6},\n",
        forElement, element(ElementalType::Fire), element(ElementalType::Ice),
        element(ElementalType::Physical), element(ElementalType::Poison),
        element(ElementalType::Electric), element(ElementalType::Energy));
}

} // namespace zel
