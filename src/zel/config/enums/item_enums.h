#pragma once

#include "zel/base/enum.h"

/// The enumerations that the battle shares with the inventory.

namespace zel::cfg::item {

/// The grade of a card.
ZEL_ENUM(ItemQuality, None = 0, COMMON = 1, UNCOMMON = 2, RARE = 3, EPIC = 4, MYTHIC = 5,
         IMMORTAl = 6, ETERNAL = 7);

} // namespace zel::cfg::item
