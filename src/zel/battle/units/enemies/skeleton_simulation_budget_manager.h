#pragma once

#include "zel/battle/units/fwd.h"
#include "zel/platform/engine/stopwatch.h"
#include "zel/platform/scene/component.h"

#include <cstdint>
#include <vector>

namespace zel {

class SavedFields;

/// Advances the enemies' skeletons, within a budget of real time for each frame.
///
/// `ForceUpdate` enemies always move by the battle's delta. The others catch up in full, the most
/// urgent first, for as long as the budget lasts; those that are passed over grow more urgent.
class SkeletonSimulationBudgetManager final : public Component {
public:
    /// Null until the logic module asks for one.
    [[nodiscard]] static Ref<SkeletonSimulationBudgetManager> Instance();
    static void CreateInstanceIfNeeded();

    void savedFields(SavedFields& fields);

    /// Restarts the rotation of short slices.
    void Init() { m_roundRobinCursor = 0; }

    /// The `High` and `Normal` enemies that were advanced in the last frame of a running battle.
    [[nodiscard]] int UpdatedNormalEnemies() const { return m_updatedNormalEnemies; }

    float maxFrameBudgetMS = 25.0F;
    /// The share of `High` and `Normal` enemies that should move in each frame; 1 at the most.
    float minUpdateRatio = 0.5F;
    /// Ignores the budget.
    bool hardGuaranteeMinQuota = false;
    float minSliceSeconds = 0.001F;

private:
    /// Advancing a skeleton calls no game logic, so the pointer holds for the frame.
    struct Candidate {
        /// The priority, highest first, and then the order on the field, in one number: the sort
        /// of a few hundred enemies a frame compares once a pair.
        std::uint64_t rank = 0;
        EnemyNode* enemy = nullptr;
    };

    void awake() override;
    void update() override;

    void listEnemies();
    [[nodiscard]] bool isBudgetSpent() const;
    void catchUpByPriority();
    void fillQuotaWithSlices();

    std::vector<EnemyNode*> m_cachedForcedUpdateEnemies;
    std::vector<Candidate> m_cachedNormalUpdateEnemies;
    int m_updatedNormalEnemies = 0;
    int m_roundRobinCursor = 0;
    Stopwatch m_stopwatch;
};

} // namespace zel
