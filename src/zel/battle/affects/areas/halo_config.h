#pragma once

#include "zel/battle/affects/shape_config.h"

namespace zel {

/// The settings of a halo. Its collider takes the radius or the size, as its shape has it.
class HaloConfig : public ShapeConfig {
public:
    explicit HaloConfig(const Ref<AffectData>& data);

    Life<Attributer> targetAttributer; ///< The unit to follow; null for a halo that stays put.
};

} // namespace zel
