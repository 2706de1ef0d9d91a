#pragma once

#include "zel/battle/units/attributer.h"

namespace zel {

/// The base of the logic module's weapons.
class AWeaponNode : public Attributer {
public:
    [[nodiscard]] virtual int getWeaponId() const = 0;
};

} // namespace zel
