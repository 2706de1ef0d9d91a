/*
 * Steps a 64-bit state to make floats, and turns two of them into a direction.
 */
#include "zel/platform/graphics/cosmetic_random.h"

#include "zel/base/numbers.h"

namespace zel {

float CosmeticRandom::value() {
    // SplitMix64, which gives unrelated sequences for neighbouring seeds.
    std::uint64_t bits = m_state += 0x9E3779B97F4A7C15U;
    bits = (bits ^ bits >> 30U) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ bits >> 27U) * 0x94D049BB133111EBU;
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding never
    // reaches 1.
    return toFloat(bits >> 40U) * 0x1p-24F;
}

Vector3 CosmeticRandom::direction() {
    const float z = range(-1.0F, 1.0F);
    const auto [sine, cosine] = math::sinCosDegrees(range(0.0F, 360.0F));
    return {Vector2(cosine, sine) * math::sqrt(1.0F - z * z), z};
}

} // namespace zel
