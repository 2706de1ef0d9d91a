#pragma once

#include "zel/base/bytes.h"

namespace zel::crypto {

/// Bytes that nobody can predict. They owe nothing to the engine's seeded generator.
[[nodiscard]] Bytes secureRandomBytes(int count);

} // namespace zel::crypto
