#pragma once

#include "zel/battle/affects/shape_config.h"

namespace zel {

/// The settings of a full-screen hit.
class FullConfig : public ShapeConfig {
public:
    explicit FullConfig(const Ref<AffectData>& data);
};

} // namespace zel
