/*
 * Gives each selector an integer key and compares candidates key by key, so a later selector
 * matters only where the earlier ones tie. SortTargets first walks the selectors for their side
 * effects, the random draw and the warning, and then finds the minimum in one pass.
 */
#include "zel/battle/collision/targeting/target_ranking.h"

#include "zel/battle/collision/i_enemy_node.h"
#include "zel/services/collections/list_extensions.h"
#include "zel/services/log/log_util.h"

#include <compare>
#include <optional>

namespace zel {
namespace {

using cfg::battle::SkillSelectorType;

/// Less is better. Absent for a selector that ranks nothing.
std::optional<std::int64_t> sortKey(SkillSelectorType selector, const PotentialEnemy& candidate) {
    switch (selector) {
    case SkillSelectorType::Nearest:
        return candidate.SqrtDistance;
    case SkillSelectorType::BossTarget:
        return candidate.IsBoss ? 0 : 1;
    case SkillSelectorType::LowestHealth:
        return candidate.Hp;
    case SkillSelectorType::Elite:
        return candidate.IsElite ? 0 : 1;
    default:
        return std::nullopt;
    }
}

bool isBetter(const PotentialEnemy& a, const PotentialEnemy& b, SelectorList selectors) {
    for (const SkillSelectorType selector : selectors) {
        // Two absent keys compare equal, so a selector without one falls through to the next. With
        // {BossTarget, LowestHealth}, a boss at 900 health beats a non-boss at 100, because 0 < 1
        // settles it first.
        if (const auto order = sortKey(selector, a) <=> sortKey(selector, b); std::is_neq(order)) {
            return std::is_lt(order);
        }
    }
    return a.Enemy->getEnemyId() < b.Enemy->getEnemyId();
}

} // namespace

IEnemyNode* SortTargets(std::vector<PotentialEnemy>& candidates, SelectorList selectors) {
    for (const SkillSelectorType selector : selectors) {
        if (selector == SkillSelectorType::Random) {
            // Has to happen before the search for the minimum, which keeps the first of equals.
            ListExtensions::RandomSelectK(candidates, 1);
        } else if (!sortKey(selector, {})) {
            LogUtil::LogWarning("Unsupported selector type: {0}", selector);
        }
    }
    const auto best = std::ranges::min_element(
        candidates, [&](const auto& a, const auto& b) { return isBetter(a, b, selectors); });
    return best != candidates.end() ? best->Enemy : nullptr;
}

} // namespace zel
