#pragma once

#include "zel/battle/core/bridge/enemy_random.h"

#include <cstdint>
#include <vector>

namespace zel::sample {

/// The dice for spawn positions. One seed gives the same lanes on every processor.
class SpawnDice final : public IEnemyRandom {
public:
    /// Starts the sequence afresh, and drops any script.
    void seed(std::uint64_t seed);

    /// Fixes the next draws, as a tutorial might. Each is held within the range that is asked for.
    void script(const std::vector<int>& draws);

    /// `min` when the range is empty.
    int Next(int min, int max) override;

    [[nodiscard]] std::int64_t drawCount() const { return m_drawCount; }

private:
    std::uint64_t m_state = 1;
    std::vector<int> m_scriptReversed;
    std::int64_t m_drawCount = 0;
};

} // namespace zel::sample
