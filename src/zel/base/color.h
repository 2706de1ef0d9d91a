/*
 * Defines a colour value whose arithmetic works channel by channel, at compile time if need be.
 */
#pragma once

namespace zel {

/// Channels in [0, 1], with straight (not premultiplied) alpha.
struct Color {
    float r = 0.0F;
    float g = 0.0F;
    float b = 0.0F;
    float a = 1.0F;

    [[nodiscard]] static constexpr Color white() { return {1.0F, 1.0F, 1.0F, 1.0F}; }
    [[nodiscard]] static constexpr Color black() { return {0.0F, 0.0F, 0.0F, 1.0F}; }
    [[nodiscard]] static constexpr Color clear() { return {0.0F, 0.0F, 0.0F, 0.0F}; }

    [[nodiscard]] constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Alpha is treated like the other channels and nothing is clamped: white plus white is 2 in
    // all four, and white minus white is `clear()`, not black.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too; use `withAlpha` to change opacity alone.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    friend constexpr bool operator==(Color, Color) = default;
};

} // namespace zel
