#pragma once

#include "zel/battle/affects/bullets/projectile_config.h"

namespace zel {

/// The settings of one bullet.
class BulletConfig : public ProjectileConfig {
public:
    explicit BulletConfig(const Ref<BulletData>& data);

    /// The bullet starts at `startSpeed` when both of these are set.
    float startSpeed = 0.0F;
    float deltaSpeed = 0.0F;

    int reboundMaxNum = 0; ///< Turns towards another enemy.
    int throughMaxNum = 0; ///< Enemies that it flies through.

    int splitLevel = 0;        ///< 0 for a bullet that a skill shot.
    int splitNum = 0;          ///< Children at each hit.
    int splitAngle = 0;        ///< Between children; 0 or less aims them at the nearest enemies.
    bool splitInherit = false; ///< Children raise `AffectHit` too.
};

} // namespace zel
