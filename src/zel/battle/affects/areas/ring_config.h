#pragma once

#include "zel/battle/affects/shape_config.h"

namespace zel {

/// The settings of a ring, whose sweeps take its `duration`.
class RingConfig : public ShapeConfig {
public:
    explicit RingConfig(const Ref<AffectData>& data);
};

} // namespace zel
