#pragma once

#include "zel/battle/affects/areas/drag_config.h"
#include "zel/battle/affects/typed_shape.h"

namespace zel {

/// A rectangular area whose hits drag the enemy, though never for longer than the area lasts.
class AffectDrag : public TypedShape<DragConfig> {
public:
    [[nodiscard]] AffectExecuteData executeAffect() override;

    float endTime = 0.0F; ///< In battle time.

protected:
    void setUp() override;
};

} // namespace zel
