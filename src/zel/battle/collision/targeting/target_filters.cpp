/*
 * Decides whether an enemy may be considered, either by a fixed set of checks or by a chain of
 * other filters.
 */
#include "zel/battle/collision/targeting/target_filters.h"

#include "zel/battle/collision/i_enemy_node.h"

#include <algorithm>

namespace zel {

bool ActiveAndNotExcludedFilter::Pass(const IEnemyNode* enemy) const {
    // The null test has to come first, as the later ones call into the enemy.
    return enemy != nullptr && enemy->isLiving() && enemy->isBodyPartInScreen() &&
           (m_exclude == nullptr || !m_exclude->contains(enemy->getIndexId()));
}

CompositeFilter::CompositeFilter(std::shared_ptr<ITargetFilter> baseFilter)
    : m_filters{std::move(baseFilter)} {}

CompositeFilter& CompositeFilter::Add(std::shared_ptr<ITargetFilter> filter) {
    m_filters.push_back(std::move(filter));
    return *this;
}

bool CompositeFilter::Pass(const IEnemyNode* enemy) const {
    // Stops at the first refusal, so later filters are not asked.
    return std::ranges::all_of(m_filters,
                               [&](const auto& filter) { return deref(filter).Pass(enemy); });
}

} // namespace zel
