/*
 * Maps a selector list to a reducer in one place, withReducer, so that the plan built for later
 * use and the immediate pick cannot disagree about what a list means.
 */
#include "zel/battle/collision/targeting/selection_plan_builder.h"

#include <algorithm>

namespace zel {
namespace {

using cfg::battle::SkillSelectorType;

// The order of the tests decides, not the order of the list: {LowestHealth, Nearest} still gives
// the nearest. `use` gets a different reducer type in each branch but must return one and the same
// type.
template <class Use>
auto withReducer(SelectorList selectors, Use use) {
    const auto names = [&](SkillSelectorType selector) {
        return std::ranges::find(selectors, selector) != selectors.end();
    };
    if (names(SkillSelectorType::Nearest)) {
        return use(NearestReducer());
    }
    if (names(SkillSelectorType::LowestHealth)) {
        return use(LowestHealthReducer());
    }
    return use(RandomReducer());
}

} // namespace

std::vector<SelectionStage> SelectionPlanBuilder::BuildPlan(SelectorList selectors,
                                                            const IndexIdSet* exclude) {
    const auto share = []<class Reducer>(Reducer reducer) -> std::shared_ptr<ITargetReducer> {
        return std::make_shared<Reducer>(reducer);
    };
    return {{std::make_shared<ActiveAndNotExcludedFilter>(exclude), withReducer(selectors, share)}};
}

IEnemyNode* SelectionPlanBuilder::TryPickEnemyByStages(std::span<const PotentialEnemy> candidates,
                                                       const TargetSelectionConfig& config) {
    // Returning before a reducer is built keeps an empty list from taking a seed off the shared
    // sequence.
    if (candidates.empty()) {
        return nullptr;
    }
    return withReducer(config.SelectorTypes,
                       [&](auto reducer) { return reducer.Reduce(candidates, config); });
}

} // namespace zel
