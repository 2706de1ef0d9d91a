#pragma once

#include "zel/base/vector.h"
#include "zel/battle/collision/fwd.h"

#include <cstdint>

namespace zel {

/// A candidate of one target search, and valid only during it. Its numbers are truncated.
struct PotentialEnemy {
    /// `offset` is from the search's origin to the enemy's body.
    [[nodiscard]] static PotentialEnemy CreatePotentialEnemy(IEnemyNode& enemy, Vector3 offset);

    IEnemyNode* Enemy = nullptr;
    /// The square of the distance in space, not its root.
    std::int64_t SqrtDistance = 0;
    std::int64_t DistanceZ = 0;
    std::int64_t DistanceX = 0;
    std::int64_t Hp = 0;
    bool IsBoss = false;
    bool IsElite = false;
};

} // namespace zel
