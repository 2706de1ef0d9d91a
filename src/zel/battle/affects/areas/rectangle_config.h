#pragma once

#include "zel/battle/affects/shape_config.h"

namespace zel {

/// The settings of a rectangle.
class RectangleConfig : public ShapeConfig {
public:
    explicit RectangleConfig(const Ref<AffectData>& data);

    // For the logic module.
    int targetCount = 0;
    Vector3 startPos{};
    Vector3 endPos{};
};

} // namespace zel
