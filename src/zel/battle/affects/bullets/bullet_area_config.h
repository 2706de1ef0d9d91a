#pragma once

#include "zel/battle/affects/bullets/projectile_config.h"

namespace zel {

/// The settings of an area bullet. Its times count only if it is given the timing routine.
class BulletAreaConfig : public ProjectileConfig {
public:
    explicit BulletAreaConfig(const Ref<BulletData>& data);
};

} // namespace zel
