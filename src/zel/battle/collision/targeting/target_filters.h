#pragma once

#include "zel/battle/collision/fwd.h"
#include "zel/battle/collision/targeting/target_selection_config.h"

#include <memory>
#include <vector>

/// Which enemies a search may consider.

namespace zel {

class ITargetFilter {
public:
    virtual ~ITargetFilter() = default;

    /// The enemy may be null.
    [[nodiscard]] virtual bool Pass(const IEnemyNode* enemy) const = 0;
};

/// Passes living enemies that are at least partly on screen and not excluded.
class ActiveAndNotExcludedFilter : public ITargetFilter {
public:
    /// The set is borrowed, and must outlive the filter. Null excludes nobody.
    explicit ActiveAndNotExcludedFilter(const IndexIdSet* exclude = nullptr) : m_exclude(exclude) {}

    [[nodiscard]] bool Pass(const IEnemyNode* enemy) const override;

private:
    const IndexIdSet* m_exclude;
};

/// Passes what all its filters pass, asking them in order.
class CompositeFilter : public ITargetFilter {
public:
    explicit CompositeFilter(std::shared_ptr<ITargetFilter> baseFilter);

    CompositeFilter& Add(std::shared_ptr<ITargetFilter> filter);

    [[nodiscard]] bool Pass(const IEnemyNode* enemy) const override;

private:
    std::vector<std::shared_ptr<ITargetFilter>> m_filters;
};

} // namespace zel
