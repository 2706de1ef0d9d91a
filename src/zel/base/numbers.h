#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

/// Conversions and integer arithmetic that give the same result on every processor.

namespace zel {

/// Drops the fraction. Saturates at the ends of the range, and takes NaN to 0.
template <class Int = int, class Real>
    requires std::is_floating_point_v<Real>
[[nodiscard]] constexpr Int truncateToInt(Real value) {
    using Limits = std::numeric_limits<Int>;
    if (value >= static_cast<Real>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<Real>(Limits::min())) {
        return Limits::min();
    }
    return __builtin_isnan(value) ? 0 : static_cast<Int>(value);
}

/// The nearest whole number; a half goes to its even neighbour.
template <class Real>
    requires std::is_floating_point_v<Real>
[[nodiscard]] Real roundHalfEven(Real value) {
    return __builtin_elementwise_roundeven(value);
}

/// Rounds half to even, and saturates like `truncateToInt`.
template <class Int = int, class Real>
[[nodiscard]] Int roundToInt(Real value) {
    return truncateToInt<Int>(roundHalfEven(value));
}

template <class Int = int, class Real>
[[nodiscard]] constexpr Int floorToInt(Real value) {
    const Int whole = truncateToInt<Int>(value);
    const bool roundedUp = static_cast<Real>(whole) > value;
    return roundedUp && whole != std::numeric_limits<Int>::min() ? whole - 1 : whole;
}

template <class Int = int, class Real>
[[nodiscard]] constexpr Int ceilToInt(Real value) {
    const Int whole = truncateToInt<Int>(value);
    const bool roundedDown = static_cast<Real>(whole) < value;
    return roundedDown && whole != std::numeric_limits<Int>::max() ? whole + 1 : whole;
}

template <class Number>
[[nodiscard]] constexpr float toFloat(Number value) {
    return static_cast<float>(value);
}

template <class Number>
[[nodiscard]] constexpr double toDouble(Number value) {
    return static_cast<double>(value);
}

/// The size of a container, as the `int` that counts and indexes are in the game.
template <class Items>
[[nodiscard]] constexpr int countOf(const Items& items) {
    return static_cast<int>(items.size());
}

[[nodiscard]] constexpr float millisecondsToSeconds(int milliseconds) {
    return toFloat(milliseconds) / 1000.0F;
}

[[nodiscard]] constexpr float tenThousandthsToFraction(int tenThousandths) {
    return toFloat(tenThousandths) / 10000.0F;
}

// Two's-complement arithmetic, for values from tables or the module that may overflow.

template <class Int>
[[nodiscard]] constexpr Int wrappingAdd(Int a, std::type_identity_t<Int> b) {
    Int result{};
    __builtin_add_overflow(a, b, &result);
    return result;
}

template <class Int>
[[nodiscard]] constexpr Int wrappingSubtract(Int a, std::type_identity_t<Int> b) {
    Int result{};
    __builtin_sub_overflow(a, b, &result);
    return result;
}

template <class Int>
[[nodiscard]] constexpr Int wrappingMultiply(Int a, std::type_identity_t<Int> b) {
    Int result{};
    __builtin_mul_overflow(a, b, &result);
    return result;
}

} // namespace zel
