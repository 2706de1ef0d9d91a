#pragma once

/// Scalar maths in single precision. The transcendental functions compute in double and round once,
/// because their `float` forms differ between processors: use these, never the standard ones.

namespace zel::math {

inline constexpr float kPi = 3.14159265358979323846F;
inline constexpr float kDegToRad = kPi / 180.0F;
inline constexpr float kRadToDeg = 57.29578F;

// Angles in radians.
[[nodiscard]] float sin(float angle);
[[nodiscard]] float cos(float angle);
[[nodiscard]] float tan(float angle);
[[nodiscard]] float acos(float cosine);
[[nodiscard]] float atan(float tangent);
[[nodiscard]] float atan2(float y, float x);

[[nodiscard]] float exp(float power);
[[nodiscard]] float log(float value);
[[nodiscard]] float pow(float base, float power);

struct SinCos {
    float sin = 0.0F;
    float cos = 1.0F;
};

/// Exact at every multiple of 90°.
[[nodiscard]] SinCos sinCosDegrees(float degrees);

[[nodiscard]] inline float sqrt(float value) {
    return __builtin_sqrtf(value);
}

[[nodiscard]] inline float abs(float value) {
    return __builtin_fabsf(value);
}

/// 1 for zero and above, otherwise −1.
[[nodiscard]] constexpr float sign(float value) {
    return value >= 0.0F ? 1.0F : -1.0F;
}

/// Unlike `std::clamp` it accepts crossed bounds, testing `low` first.
template <class Number>
[[nodiscard]] constexpr Number clamp(Number value, Number low, Number high) {
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

[[nodiscard]] constexpr float clamp01(float value) {
    return clamp(value, 0.0F, 1.0F);
}

/// For numbers, vectors and colours.
template <class Value>
[[nodiscard]] constexpr Value lerpUnclamped(Value from, Value to, float t) {
    return from + (to - from) * t;
}

template <class Value>
[[nodiscard]] constexpr Value lerp(Value from, Value to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}

/// Where `value` lies between the two ends, in [0, 1]; 0 when they coincide.
[[nodiscard]] constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0.0F : clamp01((value - from) / (to - from));
}

/// Wraps a value into [0, length].
[[nodiscard]] float repeat(float value, float length);

/// Wraps an angle into [0, 360); one that lies there already comes back unchanged.
[[nodiscard]] float wrapDegrees(float degrees);

/// The shorter turn from one angle to another, in (−180, 180] degrees.
[[nodiscard]] float deltaAngle(float fromDegrees, float toDegrees);

/// Equal to within a millionth of the larger magnitude.
[[nodiscard]] bool approximately(float a, float b);

} // namespace zel::math
