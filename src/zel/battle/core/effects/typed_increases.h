#pragma once

#include "zel/battle/core/fwd.h"
#include "zel/config/enums.h"

#include <string>

namespace zel {

/// The damage increases of one unit that depend only on the kind of hit, as fractions. The attacker
/// has them for what it deals, the target for what it takes.
struct TypedIncreases {
    /// The least that all increases together can come to: no damage.
    static constexpr float kLeastTotal = -1.0F;

    [[nodiscard]] static TypedIncreases dealtBy(const AttributesData& unit,
                                                cfg::battle::WeaponType weapon,
                                                cfg::battle::ElementalType element);
    [[nodiscard]] static TypedIncreases takenBy(const AttributesData& unit,
                                                cfg::battle::WeaponType weapon,
                                                cfg::battle::ElementalType element);

    [[nodiscard]] float sum() const { return (forAll + forWeapon) + forElement; }

    /// Appends the debug lines of the weapon and element increases.
    void describe(std::string& text) const;

    cfg::battle::WeaponType weaponType{};
    cfg::battle::ElementalType elementType{};
    float forAll = 0.0F;
    float forWeapon = 0.0F;
    float forElement = 0.0F;
};

} // namespace zel
