#pragma once

#include <cstdint>

namespace zel {

/// Engine time, in seconds: the sum of the deltas that the host has passed. It moves once, at the
/// start of each frame. The battle keeps a clock of its own, `BattleTime`.
class Time {
public:
    /// 0 before the first frame, 1 during and after it.
    [[nodiscard]] static std::int64_t frameCount();

    [[nodiscard]] static float deltaTime();
    [[nodiscard]] static float time();
    [[nodiscard]] static double timeAsDouble();

    [[nodiscard]] static float unscaledDeltaTime();
    [[nodiscard]] static float unscaledTime();

    /// Multiplies the host's deltas, from the next frame on. Never negative.
    static void timeScale(float scale);

private:
    friend class Engine;

    static void advance(float deltaSeconds);
};

} // namespace zel
