#pragma once

#include "zel/battle/affects/areas/full_config.h"
#include "zel/battle/affects/typed_shape.h"

namespace zel {

/// A hit on every enemy in the template's collider, which is as large as the screen.
class AffectFull : public TypedShape<FullConfig> {
public:
    [[nodiscard]] AffectExecuteData executeAffect() override;
};

} // namespace zel
