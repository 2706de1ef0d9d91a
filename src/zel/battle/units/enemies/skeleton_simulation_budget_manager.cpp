/*
 * Shares out the time that a frame may spend on moving enemy skeletons. While a battle runs,
 * `update` rebuilds two lists, the forced enemies and the candidates sorted by urgency, and then
 * starts the stopwatch that the budget is measured with. The forced enemies move first, so the
 * time they take is lost to the candidates. `m_updatedNormalEnemies` counts the candidates that
 * have caught up, and the quota is compared with it afterwards, so the order of the passes
 * matters.
 */
#include "zel/battle/units/enemies/skeleton_simulation_budget_manager.h"

#include "zel/base/numbers.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_data.h"
#include "zel/battle/core/bridge/defence_layer.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/services/scene/persistent_manager.h"

#include <algorithm>
#include <bit>

namespace zel {

namespace {

EngineLocal<Ref<SkeletonSimulationBudgetManager>> theInstance;

/// Ranks more urgent enemies lower. A float's bits order as it does once the negatives are
/// turned over; adding zero makes -0 equal to 0.
std::uint64_t rankOf(float priority, int fieldOrder) {
    const auto bits = std::bit_cast<std::uint32_t>(priority + 0.0F);
    // For 2.0 the bits 0x40000000 become 0xC0000000, and for -2.0 the bits 0xC0000000 become
    // 0x3FFFFFFF, so the larger priority is the larger number.
    const std::uint32_t ascending = (bits & 0x8000'0000U) != 0U ? ~bits : bits | 0x8000'0000U;
    // The complement turns the order round: 2.0 puts 0x3FFFFFFF in the upper half and 1.0 puts
    // 0x407FFFFF, so 2.0 sorts first. Equal priorities are told apart by the field order in the
    // lower half.
    return std::uint64_t{~ascending} << 32U | static_cast<std::uint32_t>(fieldOrder);
}

bool isBattleRunning() {
    ADefenceData* const battle = BattleAOT::Bridge() ? BattleAOT::findDefenceData() : nullptr;
    return battle != nullptr && !BattleTime::isPause() && battle->checkIsGameRunning();
}

} // namespace

Ref<SkeletonSimulationBudgetManager> SkeletonSimulationBudgetManager::Instance() {
    return *theInstance;
}

void SkeletonSimulationBudgetManager::CreateInstanceIfNeeded() {
    static_cast<void>(persistentManager(*theInstance, "SkeletonSimulationBudgetManager"));
}

void SkeletonSimulationBudgetManager::savedFields(SavedFields& fields) {
    fields("maxFrameBudgetMS", maxFrameBudgetMS);
    fields("minUpdateRatio", minUpdateRatio);
    fields("hardGuaranteeMinQuota", hardGuaranteeMinQuota);
    fields("minSliceSeconds", minSliceSeconds);
}

void SkeletonSimulationBudgetManager::awake() {
    // The first manager to wake stays the instance. A later one turns itself off and destroys its
    // object.
    if (*theInstance) {
        enabled(false);
        sceneObject().destroy();
    } else {
        *theInstance = this;
        sceneObject().makePersistent();
    }
}

void SkeletonSimulationBudgetManager::update() {
    // Outside a running battle nothing moves, and `UpdatedNormalEnemies` keeps its last count.
    if (!isBattleRunning()) {
        return;
    }
    listEnemies();
    // Started after the listing, so the sort is not charged to the budget. If the forced enemies
    // then take 10 of 25 milliseconds, 15 are left.
    m_stopwatch.restart();
    for (EnemyNode* const enemy : m_cachedForcedUpdateEnemies) {
        enemy->SimulateSkeleton(BattleTime::deltaTime());
    }
    catchUpByPriority();
    fillQuotaWithSlices();
}

void SkeletonSimulationBudgetManager::listEnemies() {
    using enum EnemySkeletonUpdatePriority;
    std::vector<Candidate>& candidates = m_cachedNormalUpdateEnemies;
    // Both lists are filled anew before they are used, so no pointer from an earlier frame is
    // followed. Clearing a vector keeps its storage for the next fill.
    m_cachedForcedUpdateEnemies.clear();
    candidates.clear();
    for (const Life<EnemyNode>& listed : BattleAOT::DefenceLayer().getAllEnemy()) {
        EnemyNode* const enemy = listed.get();
        if (enemy == nullptr) {
            continue;
        }
        enemy->CalculateSkeletonSimulatePriority();
        if (enemy->PriorityPreset() == ForceUpdate) {
            m_cachedForcedUpdateEnemies.push_back(enemy);
        } else {
            // The number of candidates so far serves as the field order, and forced enemies are
            // not counted in it.
            candidates.push_back({rankOf(enemy->CalculatedPriority(), countOf(candidates)), enemy});
        }
    }
    std::ranges::sort(candidates, {}, &Candidate::rank);
}

bool SkeletonSimulationBudgetManager::isBudgetSpent() const {
    return !hardGuaranteeMinQuota &&
           m_stopwatch.elapsedMilliseconds() >= toDouble(maxFrameBudgetMS);
}

void SkeletonSimulationBudgetManager::catchUpByPriority() {
    m_updatedNormalEnemies = 0;
    for (const Candidate& candidate : m_cachedNormalUpdateEnemies) {
        // Asked before an enemy and not during its update, so the last one started is finished
        // even if it runs over the budget.
        if (isBudgetSpent()) {
            return;
        }
        candidate.enemy->SimulateSkeleton(candidate.enemy->RequiredSimulationTime());
        ++m_updatedNormalEnemies;
    }
}

void SkeletonSimulationBudgetManager::fillQuotaWithSlices() {
    const int count = countOf(m_cachedNormalUpdateEnemies);
    // With a ratio of 0.5, 7 candidates give 3.5, which is rounded up to a quota of 4.
    const int quota = std::min(ceilToInt(math::clamp01(minUpdateRatio) * toFloat(count)), count);
    const int caughtUp = m_updatedNormalEnemies;
    // An empty list has a quota of 0 and returns here, before `count` is used as a divisor.
    if (caughtUp >= quota || isBudgetSpent()) {
        return;
    }
    const float remainingMS = maxFrameBudgetMS - toFloat(m_stopwatch.elapsedMilliseconds());
    const float slice =
        std::max(minSliceSeconds, remainingMS / toFloat(quota - caughtUp) / 1000.0F);
    m_roundRobinCursor %= count;
    do {
        // Those that have caught up are at the head of the list.
        if (m_roundRobinCursor >= caughtUp) {
            EnemyNode& enemy = *checkedAt(m_cachedNormalUpdateEnemies, m_roundRobinCursor).enemy;
            enemy.SimulateSkeleton(std::min(enemy.RequiredSimulationTime(), slice));
            ++m_updatedNormalEnemies;
        }
        m_roundRobinCursor = (m_roundRobinCursor + 1) % count;
    } while (m_updatedNormalEnemies < quota && !isBudgetSpent());
}

} // namespace zel
