#pragma once

#include "zel/battle/affects/shape_config.h"

namespace zel {

/// The settings of a line. Its `length` reaches the collider only if `autoSetCollider` is turned
/// on.
class LineConfig : public ShapeConfig {
public:
    explicit LineConfig(const Ref<AffectData>& data);
};

} // namespace zel
