#pragma once

#include "zel/battle/affects/shape_config.h"

namespace zel {

/// The settings of a circle.
class CircleConfig : public ShapeConfig {
public:
    explicit CircleConfig(const Ref<AffectData>& data);
};

} // namespace zel
