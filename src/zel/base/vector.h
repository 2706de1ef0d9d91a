#pragma once

#include "zel/base/math.h"

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>

/// Vectors. They have no default value, so declare them with braces; `==` is exact.

namespace zel {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

namespace math {

/// Vectors shorter than this have no direction.
inline constexpr float kLeastLength = 1e-5F;

[[nodiscard]] inline float dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

[[nodiscard]] inline float dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

[[nodiscard]] inline Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

template <int N>
[[nodiscard]] float sqrMagnitude(glm::vec<N, float> vector) {
    return math::dot(vector, vector);
}

template <int N>
[[nodiscard]] float magnitude(glm::vec<N, float> vector) {
    return math::sqrt(sqrMagnitude(vector));
}

template <int N>
[[nodiscard]] float distance(glm::vec<N, float> a, glm::vec<N, float> b) {
    return magnitude(a - b);
}

/// The zero vector when there is no direction.
template <int N>
[[nodiscard]] glm::vec<N, float> normalized(glm::vec<N, float> vector) {
    const float length = magnitude(vector);
    return length > kLeastLength ? vector / length : glm::vec<N, float>(0.0F);
}

/// Closer together than `kLeastLength`.
template <int N>
[[nodiscard]] bool approximately(glm::vec<N, float> a, glm::vec<N, float> b) {
    return sqrMagnitude(a - b) < kLeastLength * kLeastLength;
}

/// Moves by at most `maxStep`, and never past the target.
template <int N>
[[nodiscard]] glm::vec<N, float> moveTowards(glm::vec<N, float> current, glm::vec<N, float> target,
                                             float maxStep) {
    const auto gap = target - current;
    const float length = magnitude(gap);
    return length == 0.0F || length <= maxStep ? target : current + gap / length * maxStep;
}

} // namespace math
} // namespace zel
