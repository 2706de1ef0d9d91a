#pragma once

#include "zel/base/enum.h"

namespace zel {

/// What a collider is and where it moves. The value is the layer number of its scene object.
ZEL_ENUM(CollideLayer, None = 0, Hero = 11, HeroGround = 12, HeroSky = 13, HeroSkill = 14,
         HeroGroundSkill = 15, HeroSkySkill = 16, Enemy = 21, EnemyGround = 22, EnemySky = 23,
         EnemySkill = 24, EnemyGroundSkill = 25, EnemySkySkill = 26);

/// One bit for each layer.
using LayerMask = std::int64_t;

[[nodiscard]] constexpr LayerMask maskOf(CollideLayer layer) {
    return LayerMask{1} << (static_cast<std::uint32_t>(layer) & 63U);
}

[[nodiscard]] constexpr LayerMask maskOf(std::span<const CollideLayer> layers) {
    LayerMask mask = 0;
    for (const CollideLayer layer : layers) {
        mask |= maskOf(layer);
    }
    return mask;
}

} // namespace zel
