#pragma once

#include "zel/base/vector.h"

namespace zel {

/// A half line. The direction is kept as it was given, whatever its length.
struct Ray {
    Vector3 origin{};
    Vector3 direction{};
};

} // namespace zel
