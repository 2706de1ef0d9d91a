#pragma once

#include "zel/battle/collision/targeting/potential_enemy.h"
#include "zel/battle/collision/targeting/target_selection_config.h"

#include <vector>

namespace zel {

/// The best candidate by the selectors in turn and then by the lowest enemy id, or null.
///
/// The earliest of equals wins, and `Random` only moves one candidate to the front, so it decides
/// between those that are equal in all else. A selector that ranks nothing is logged.
[[nodiscard]] IEnemyNode* SortTargets(std::vector<PotentialEnemy>& candidates,
                                      SelectorList selectors);

} // namespace zel
