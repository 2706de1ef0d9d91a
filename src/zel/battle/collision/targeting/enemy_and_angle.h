#pragma once

#include "zel/base/ref.h"
#include "zel/battle/collision/i_enemy_node.h"

namespace zel {

/// The answer of a target search. Without a target the enemy is false and the angle 0. An enemy
/// due right has the angle 0 too, so whether there is a target is told by the enemy alone.
struct EnemyAndAngle {
    Life<IEnemyNode> enemy;
    /// From the search's origin to the enemy's body, in degrees in [0, 360).
    float angle = 0.0F;
    /// Set by skills for a target that the player chose.
    bool isPursuit = false;
};

} // namespace zel
