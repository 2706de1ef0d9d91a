#pragma once

#include "zel/base/enum.h"

namespace zel {

/// A scene loaded as `Single` replaces all others but the persistent one.
ZEL_ENUM(LoadSceneMode, Single, Additive);

} // namespace zel
