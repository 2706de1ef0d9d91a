#pragma once

#include "zel/battle/core/attributers/attributer_data.h"

namespace zel {

/// The base of the logic module's weapon records.
class AWeaponData : public AttributerData {
public:
    [[nodiscard]] virtual int getWeaponId() const = 0;
    /// Whether the weapon carries the gem that unlocks the skill event.
    [[nodiscard]] virtual bool isEquipEventGem(int eventId) const = 0;
    [[nodiscard]] virtual int getMergeLevel() const = 0;
    [[nodiscard]] virtual int getWeaponMergeConfigId() const = 0;

    [[nodiscard]] cfg::battle::GainSourceType holderKind() const final {
        return cfg::battle::GainSourceType::Weapon;
    }
};

} // namespace zel
