/*
 * Draws whole numbers from `min` up to but not including `max`, first from a script if there is
 * one and then from a seeded generator.
 */
#include "sample/battle/spawn_dice.h"

#include <algorithm>

namespace zel::sample {

namespace {

// A linear congruential generator, of which only the upper half is good enough to use.
constexpr std::uint64_t kMultiplier = 6364136223846793005U;
constexpr std::uint64_t kIncrement = 1442695040888963407U;

} // namespace

void SpawnDice::seed(std::uint64_t seed) {
    m_state = seed;
    m_scriptReversed.clear();
}

void SpawnDice::script(const std::vector<int>& draws) {
    // Reversed, so that `pop_back` takes the draws in their given order.
    m_scriptReversed.assign(draws.rbegin(), draws.rend());
}

int SpawnDice::Next(int min, int max) {
    ++m_drawCount;
    // An empty range counts as a draw, but uses up neither the script nor the sequence.
    if (max <= min) {
        return min;
    }
    if (!m_scriptReversed.empty()) {
        const int draw = m_scriptReversed.back();
        m_scriptReversed.pop_back();
        return std::clamp(draw, min, max - 1);
    }
    m_state = m_state * kMultiplier + kIncrement;
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the upper 32 bits to the range without a division: from 3 to 7 the width is 4, and
    // upper bits of 2^31 give 2, so the draw is 5.
    return static_cast<int>(min + static_cast<std::int64_t>((m_state >> 32U) * width >> 32U));
}

} // namespace zel::sample
