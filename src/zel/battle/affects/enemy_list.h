#pragma once

#include "zel/base/ref.h"
#include "zel/battle/units/fwd.h"

#include <memory>
#include <vector>

namespace zel {

using EnemyList = std::vector<Life<EnemyNode>>;

/// A list that configurations, effects and trigger records change together. Null is absent.
using SharedEnemyList = std::shared_ptr<EnemyList>;

[[nodiscard]] bool contains(const EnemyList& enemies, const Life<EnemyNode>& enemy);

/// The unit as an enemy that is active and not dying; false for anything else.
[[nodiscard]] Life<EnemyNode> asLivingEnemy(const Life<Attributer>& unit);

} // namespace zel
