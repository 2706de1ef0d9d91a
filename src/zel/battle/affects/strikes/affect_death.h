#pragma once

#include "zel/battle/affects/strikes/death_config.h"
#include "zel/battle/affects/typed_shape.h"

namespace zel {

/// An execution: one hit for all the health that the chosen enemy has left.
class AffectDeath : public TypedShape<DeathConfig> {
public:
    [[nodiscard]] AffectExecuteData executeAffect() override;
};

} // namespace zel
