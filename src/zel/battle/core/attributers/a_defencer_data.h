#pragma once

#include "zel/battle/core/attributers/attributer_data.h"

namespace zel {

/// The base of the logic module's record of the wall.
class ADefencerData : public AttributerData {
public:
    /// Whether one of the wall's slots holds the skill that unlocks the skill event.
    [[nodiscard]] virtual bool isEquipEventSkill(int eventId) const = 0;
    [[nodiscard]] virtual int getLevel() const = 0;

    [[nodiscard]] cfg::battle::GainSourceType holderKind() const final {
        return cfg::battle::GainSourceType::Wall;
    }
};

} // namespace zel
