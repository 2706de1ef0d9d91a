#pragma once

#include <array>
#include <cstdint>

/// Trigonometric tables in ten-thousandths, truncated towards zero. Each holds both ends of its
/// range, so it has one entry more than `COUNT`.

namespace zel::BattleCore {

/// Entry i is the sine of i / `COUNT` of a turn.
struct LUTSin {
    static constexpr int COUNT = 7200;
    static constexpr int HALF_COUNT = COUNT / 2;
    [[nodiscard]] static const std::array<std::int16_t, COUNT + 1>& table();
};

/// Entry i is the cosine of i / `COUNT` of a turn.
struct LUTCos {
    static constexpr int COUNT = 7200;
    static constexpr int HALF_COUNT = COUNT / 2;
    [[nodiscard]] static const std::array<std::int16_t, COUNT + 1>& table();
};

/// Entry i is the arc cosine, in radians, of (i − `HALF_COUNT`) / `HALF_COUNT`.
struct LUTAcos {
    static constexpr int COUNT = 4000;
    static constexpr int HALF_COUNT = COUNT / 2;
    [[nodiscard]] static const std::array<std::int16_t, COUNT + 1>& table();
};

} // namespace zel::BattleCore
