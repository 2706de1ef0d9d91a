#pragma once

#include "zel/battle/affects/base_affect_config.h"
#include "zel/battle/units/fwd.h"

namespace zel {

/// What the configurations of lasers share. A laser sizes its own collider.
class BeamConfig : public BaseAffectConfig {
public:
    Ref<BulletData> affectData;

protected:
    /// Also reads how the laser ticks, which leaves `endTime` as it is.
    explicit BeamConfig(const Ref<BulletData>& data);

    /// (`Height`, `Width`): the length of a beam without an end point, and the thickness.
    void readSize();

    /// Ends the laser shortly after its ticks.
    void endWithTicks();
};

} // namespace zel
