#pragma once

#include "zel/battle/collision/targeting/target_filters.h"
#include "zel/battle/collision/targeting/target_reducers.h"

namespace zel {

struct SelectionStage {
    std::shared_ptr<ITargetFilter> Filter;
    std::shared_ptr<ITargetReducer> Reducer;
};

/// Turns a selector list into a filter and a reducer: the nearest enemy if the list names
/// `Nearest`, else the weakest if it names `LowestHealth`, else one at random.
class SelectionPlanBuilder {
public:
    SelectionPlanBuilder() = delete;

    /// Always one stage. Its filter borrows the set, which may be null.
    [[nodiscard]] static std::vector<SelectionStage> BuildPlan(SelectorList selectors,
                                                               const IndexIdSet* exclude = nullptr);

    /// What the reducer of the request's plan gives, without allocating the plan.
    [[nodiscard]] static IEnemyNode*
    TryPickEnemyByStages(std::span<const PotentialEnemy> candidates,
                         const TargetSelectionConfig& config);
};

} // namespace zel
