/*
 * Chooses one candidate from a span. Two reducers share the scan in leastBy and measure the enemy
 * itself rather than the values stored in the candidate; the third draws at random from its own
 * state. Unseeded random reducers take their start from one shared sequence, so the order in which
 * they are built affects what they draw.
 */
#include "zel/battle/collision/targeting/target_reducers.h"

#include "zel/battle/collision/i_enemy_node.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/host.h"

#include <limits>
#include <random>

namespace zel {
namespace {

/// Knuth's MMIX generator. Its whole state is its last number, whose high bits are the good ones.
using Generator =
    std::linear_congruential_engine<std::uint64_t, 6364136223846793005U, 1442695040888963407U, 0U>;

// Without a seed from the host the sequence starts from 0, and so repeats from run to run.
struct Seeds {
    std::mt19937_64 next{Host::current().randomSeed.value_or(0)};
};

EngineLocal<Seeds> seeds;

/// The first candidate with the least measure below infinity.
template <class Measure>
IEnemyNode* leastBy(std::span<const PotentialEnemy> candidates, Measure measure) {
    IEnemyNode* best = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const PotentialEnemy& candidate : candidates) {
        const float value = measure(deref(candidate.Enemy));
        // A measure that is NaN or infinite never wins, so even a filled list can give null.
        if (value < least) {
            least = value;
            best = candidate.Enemy;
        }
    }
    return best;
}

} // namespace

IEnemyNode* NearestReducer::Reduce(std::span<const PotentialEnemy> candidates,
                                   const TargetSelectionConfig& config) {
    return leastBy(candidates, [&](const IEnemyNode& enemy) {
        return math::sqrMagnitude(enemy.getBodyPosition() - config.AffectPosition);
    });
}

IEnemyNode* LowestHealthReducer::Reduce(std::span<const PotentialEnemy> candidates,
                                        const TargetSelectionConfig& /*config*/) {
    return leastBy(candidates, [](const IEnemyNode& enemy) { return enemy.getHp(); });
}

RandomReducer::RandomReducer(std::optional<int> seed)
    : m_state(seed ? static_cast<std::uint64_t>(*seed) : seeds->next()) {}

IEnemyNode* RandomReducer::Reduce(std::span<const PotentialEnemy> candidates,
                                  const TargetSelectionConfig& /*config*/) {
    if (candidates.empty()) {
        return nullptr;
    }
    // The generator's output is also its next state, so storing the number is enough to carry on.
    m_state = Generator(m_state)();
    // Scales the high 32 bits to an index without a division: 0x80000000 with 5 candidates gives
    // 2. The result stays below the size.
    return candidates[((m_state >> 32U) * candidates.size()) >> 32U].Enemy;
}

} // namespace zel
