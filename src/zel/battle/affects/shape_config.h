#pragma once

#include "zel/battle/affects/base_affect_config.h"
#include "zel/battle/units/fwd.h"
#include "zel/config/enums.h"

namespace zel {

/// What the configurations that are built from an `AffectData` share.
class ShapeConfig : public BaseAffectConfig {
public:
    Ref<AffectData> affectData;

protected:
    explicit ShapeConfig(const Ref<AffectData>& data);

    /// Reads how the shape ticks, and ends it `margin` seconds after that.
    void readTicks(float margin = 0.1F);
    void readRadius();
    /// (`Width`, `Height`).
    void readSize();
    [[nodiscard]] int intAttribute(cfg::battle::AttrAffectType kind) const;
};

} // namespace zel
