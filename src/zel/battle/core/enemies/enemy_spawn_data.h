#pragma once

#include "zel/base/ref.h"
#include "zel/battle/core/fwd.h"

namespace zel {

/// One planned spawn of a group, with its share of the group's rewards.
struct EnemySpawnData {
    Ref<zel::GroupData> GroupData;
    int EnemyId = 0;
    int Exp = 0;
    float Coin = 0.0F;
    float Gold = 0.0F;
    /// In battle seconds.
    float StartTime = 0.0F;
};

} // namespace zel
