#pragma once

#include "zel/battle/affects/base_affect_config.h"
#include "zel/battle/units/fwd.h"

namespace zel {

/// The settings of a strike on one unit. The skill chooses the unit and the knockback angle.
class SingleConfig : public BaseAffectConfig {
public:
    explicit SingleConfig(const Ref<AffectData>& data);

    Ref<AffectData> affectData;
    Life<Attributer> targetAttributer;
    float knockbackAngle = 0.0F;
};

} // namespace zel
