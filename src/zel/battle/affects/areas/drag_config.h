#pragma once

#include "zel/battle/affects/shape_config.h"

namespace zel {

/// The settings of a drag.
class DragConfig : public ShapeConfig {
public:
    explicit DragConfig(const Ref<AffectData>& data);

    // For the logic module.
    int targetCount = 0;
    Vector3 startPos{};
    Vector3 endPos{};
    int moveSpeed = 0;
};

} // namespace zel
