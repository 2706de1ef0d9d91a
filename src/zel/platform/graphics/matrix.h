#pragma once

#include "zel/base/vector.h"

#include <glm/ext/matrix_float4x4.hpp>

namespace zel {

class Transform;

/// Indexed by column. It has no default value: `Matrix4(1.0F)` is the identity.
using Matrix4 = glm::mat4;

[[nodiscard]] Matrix4 localToWorldMatrix(const Transform& transform);

} // namespace zel
