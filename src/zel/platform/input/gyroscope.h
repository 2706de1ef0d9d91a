#pragma once

#include "zel/base/vector.h"

namespace zel {

/// The device's tilt. The game switches it on, and from then on the host keeps it up to date.
struct Gyroscope {
    /// The running engine's.
    [[nodiscard]] static Gyroscope& current();

    bool enabled = false;
    Vector4 attitude{0.0F, 0.0F, 0.0F, 1.0F}; ///< A quaternion's (x, y, z, w).
};

} // namespace zel
