#pragma once

#include <cstdint>
#include <vector>

namespace zel {

/// The engine's dice. One seed gives the same draws on every processor, and each call below is
/// exactly one draw. Make it a statement of its own: arguments are evaluated in no fixed order.
class Random {
public:
    /// Uniform in [0, 1].
    [[nodiscard]] static float value();

    /// Uniform in [min, max].
    [[nodiscard]] static float range(float min, float max);

    /// Uniform from `min` up to but without `maxExclusive`; `min` when the two are equal.
    [[nodiscard]] static int range(int min, int maxExclusive);

    /// Starts the sequence afresh, and drops any script.
    static void seed(std::uint64_t seed);

    /// Fixes the next draws, each as a fraction of its range in [0, 1]. The seeded sequence goes on
    /// where it was once they are used up.
    static void script(std::vector<float> fractions);

    /// The draws made since the engine started, scripted ones included.
    [[nodiscard]] static std::uint64_t drawCount();
};

} // namespace zel
