#pragma once

#include "zel/battle/affects/shape_config.h"

namespace zel {

/// The settings of a black hole. It ends with its last interval, without a margin.
class BlackHoleConfig : public ShapeConfig {
public:
    explicit BlackHoleConfig(const Ref<AffectData>& data);

    bool isTrackEnemy = false; ///< It chases enemies, if it has a speed.
    int gravity = 0;
    int moveSpeed = 0;                 ///< Units per second of engine time.
    Life<Attributer> targetAttributer; ///< The first unit to chase.
};

} // namespace zel
