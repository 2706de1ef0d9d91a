#pragma once

#include "zel/battle/affects/base_affect_config.h"

namespace zel {

/// The settings of a thrown object.
class ThrowConfig : public BaseAffectConfig {
public:
    explicit ThrowConfig(const Ref<BulletData>& data);

    /// The seconds that it takes to fly so far. Without a speed it arrives at once.
    [[nodiscard]] float flightTime(float distance) const;

    Ref<BulletData> affectData;
    Vector3 targetPosition{}; ///< In the world.
    int bulletSpeed = 1000;   ///< Units per second.
};

} // namespace zel
