#pragma once

#include "zel/base/enum.h"

namespace zel {

/// Whether a skill event may fire, and if not, what it waits for. `None` is not decided yet.
ZEL_ENUM(UnlockStatus, None, Unlocked, CardUnlock, WeaponMergeUnlock, CannotUnlock);

} // namespace zel
