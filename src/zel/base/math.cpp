/*
 * Computes the transcendental functions through the standard library's double forms, and folds
 * angles in degrees into a single turn. `sinCosDegrees` relies on `wrapDegrees` to spot quarter
 * turns, and `deltaAngle` on `repeat` to find the shorter way. No state is kept, so calls may come
 * in any order.
 */
#include "zel/base/math.h"

#include "zel/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zel::math {

float sin(float angle) {
    return toFloat(std::sin(toDouble(angle)));
}

float cos(float angle) {
    return toFloat(std::cos(toDouble(angle)));
}

float tan(float angle) {
    return toFloat(std::tan(toDouble(angle)));
}

float acos(float cosine) {
    return toFloat(std::acos(toDouble(cosine)));
}

float atan(float tangent) {
    return toFloat(std::atan(toDouble(tangent)));
}

float atan2(float y, float x) {
    return toFloat(std::atan2(toDouble(y), toDouble(x)));
}

float exp(float power) {
    return toFloat(std::exp(toDouble(power)));
}

float log(float value) {
    return toFloat(std::log(toDouble(value)));
}

float pow(float base, float power) {
    return toFloat(std::pow(toDouble(base), toDouble(power)));
}

SinCos sinCosDegrees(float degrees) {
    const float wrapped = wrapDegrees(degrees);
    // 450 wraps to 90 and gives exactly 1 and 0, whereas the cosine of a rounded pi/2 is not quite
    // 0.
    if (wrapped == 0.0F || wrapped == 180.0F) {
        return {.sin = 0.0F, .cos = wrapped == 0.0F ? 1.0F : -1.0F};
    }
    if (wrapped == 90.0F || wrapped == 270.0F) {
        return {.sin = wrapped == 90.0F ? 1.0F : -1.0F, .cos = 0.0F};
    }
    const double radians = toDouble(degrees) * (std::numbers::pi / 180.0);
    return {.sin = toFloat(std::sin(radians)), .cos = toFloat(std::cos(radians))};
}

float repeat(float value, float length) {
    // For -90 and 360 the floor is -1, which gives 270. The clamp catches results that rounding
    // pushes past an end.
    return clamp(value - std::floor(value / length) * length, 0.0F, length);
}

float wrapDegrees(float degrees) {
    if (degrees >= 0.0F && degrees < 360.0F) {
        return degrees;
    }
    const float remainder = std::fmod(degrees, 360.0F);
    const float wrapped = remainder <= 0.0F ? remainder + 360.0F : remainder;
    // A tiny negative remainder plus 360 rounds to 360 itself, which must not get out.
    return wrapped == 360.0F ? 0.0F : wrapped;
}

float deltaAngle(float fromDegrees, float toDegrees) {
    const float turn = repeat(toDegrees - fromDegrees, 360.0F);
    // From 10 to 350 the turn of 340 becomes -20.
    return turn > 180.0F ? turn - 360.0F : turn;
}

bool approximately(float a, float b) {
    // Keeps the tolerance above zero, or two zeros would fail the strict comparison.
    constexpr float kLeastTolerance = 8.0F * std::numeric_limits<float>::denorm_min();
    return abs(b - a) < std::max(1e-6F * std::max(abs(a), abs(b)), kLeastTolerance);
}

} // namespace zel::math
