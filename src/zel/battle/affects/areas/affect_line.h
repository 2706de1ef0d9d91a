#pragma once

#include "zel/battle/affects/areas/line_config.h"
#include "zel/battle/affects/typed_shape.h"
#include "zel/battle/collision/shapes/collide_config.h"

namespace zel {

/// A line that pushes the enemies on it along its heading.
class AffectLine : public TypedShape<LineConfig> {
public:
    [[nodiscard]] AffectExecuteData executeAffect() override;

    std::vector<CollideConfig> collideConfigs; ///< For the logic module.
};

} // namespace zel
