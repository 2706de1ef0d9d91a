/*
 * Draws the game's random numbers from one generator that belongs to the engine. Every value or
 * range takes one fraction from `drawFraction`, which uses up scripted fractions before it turns
 * to the generator.
 */
#include "zel/platform/engine/random.h"

#include "zel/base/numbers.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/host.h"

#include <algorithm>
#include <random>

namespace zel {
namespace {

struct Dice {
    /// SplitMix64. Recorded battles depend on it, so it never changes.
    std::uint64_t nextBits() {
        state += 0x9E3779B97F4A7C15U;
        std::uint64_t bits = state;
        bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
        bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
        return bits ^ (bits >> 31U);
    }

    // The upper 32 bits are divided by their largest value, so both 0 and 1 can come up. A
    // scripted fraction counts as a draw but leaves `state` as it was.
    double drawFraction() {
        ++drawCount;
        if (nextScripted < script.size()) {
            return toDouble(script[nextScripted++]);
        }
        return toDouble(nextBits() >> 32U) / toDouble(UINT32_MAX);
    }

    std::uint64_t state = Host::current().randomSeed.value_or(std::random_device()());
    std::uint64_t drawCount = 0;
    std::vector<float> script;
    std::size_t nextScripted = 0;
};

EngineLocal<Dice> dice;

} // namespace

float Random::value() {
    return toFloat(dice->drawFraction());
}

float Random::range(float min, float max) {
    return toFloat(toDouble(min) + (toDouble(max) - toDouble(min)) * dice->drawFraction());
}

int Random::range(int min, int maxExclusive) {
    // Widened first, as the difference of two `int` values may not fit in an `int`.
    const std::int64_t span = static_cast<std::int64_t>(maxExclusive) - min;
    const auto offset = truncateToInt<std::int64_t>(dice->drawFraction() * toDouble(span));
    // A fraction of exactly 1 would land on the excluded end.
    const std::int64_t lastOffset = span - std::clamp<std::int64_t>(span, -1, 1);
    // From 3 to 6 the span is 3: a fraction of 0.5 gives offset 1 and the result 4, while 1 gives
    // offset 3, which is pulled back to 2 for the result 5. An empty range returns `min`, and a
    // reversed one counts downwards.
    return static_cast<int>(min + (offset == span ? lastOffset : offset));
}

// Also drops the rest of the script, but lets `drawCount` run on.
void Random::seed(std::uint64_t seed) {
    dice->state = seed;
    script({});
}

void Random::script(std::vector<float> fractions) {
    dice->script = std::move(fractions);
    dice->nextScripted = 0;
}

std::uint64_t Random::drawCount() {
    return dice->drawCount;
}

} // namespace zel
