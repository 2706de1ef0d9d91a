#pragma once

#include "zel/base/vector.h"

#include <cstdint>

namespace zel {

/// Dice for what is only seen. They are apart from the engine's, so that no choice of effects can
/// change a battle.
class CosmeticRandom {
public:
    explicit CosmeticRandom(std::uint64_t seed = 0) : m_state(seed) {}

    /// Uniform in [0, 1).
    [[nodiscard]] float value();
    [[nodiscard]] float range(float min, float max) { return min + (max - min) * value(); }
    /// Uniform over the unit sphere's surface.
    [[nodiscard]] Vector3 direction();

private:
    std::uint64_t m_state;
};

} // namespace zel
