#pragma once

#include "zel/battle/affects/shape_config.h"

namespace zel {

/// The settings of a sector. Its opening is the template's.
class SectorConfig : public ShapeConfig {
public:
    explicit SectorConfig(const Ref<AffectData>& data);
};

} // namespace zel
