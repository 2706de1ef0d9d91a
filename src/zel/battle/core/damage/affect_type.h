#pragma once

#include "zel/base/enum.h"

namespace zel {

/// The kinds of effect record. An effect row's id carries its kind in the millions.
ZEL_ENUM(AffectType, None, Affect, Bullet, Buff, Call);

} // namespace zel
