#pragma once

#include "zel/base/ref.h"
#include "zel/base/vector.h"
#include "zel/battle/units/fwd.h"

namespace zel {

/// A picked point, and the enemy whose body is there if it was picked for one. The point is zero
/// when nothing was found.
struct EnemyAndPosition {
    Life<EnemyNode> enemy;
    Vector3 position{};
};

} // namespace zel
