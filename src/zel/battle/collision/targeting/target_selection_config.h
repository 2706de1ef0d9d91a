#pragma once

#include "zel/base/ordered_set.h"
#include "zel/base/ref.h"
#include "zel/base/vector.h"
#include "zel/battle/units/fwd.h"
#include "zel/config/enums/skill_enums.h"

#include <span>

namespace zel {

/// What to prefer in a target, the weightiest first.
using SelectorList = std::span<const cfg::battle::SkillSelectorType>;

/// Index ids of enemies.
using IndexIdSet = OrderedSet<int>;

/// One request for a target. It borrows the caller's list and set.
struct TargetSelectionConfig {
    [[nodiscard]] bool excludes(int indexId) const {
        return ExcludeIndexIds != nullptr && ExcludeIndexIds->contains(indexId);
    }

    /// For a squared distance that was truncated; one equal to the range is within it.
    [[nodiscard]] bool reaches(std::int64_t sqrDistance) const {
        return IsFullScreen || sqrDistance <= std::int64_t{RangeMax} * RangeMax;
    }

    int RangeMax = 0;
    /// Half the width and half the depth of the box that is searched.
    int RangeX = 0;
    int RangeZ = 0;
    /// Lifts all three ranges.
    bool IsFullScreen = false;
    Vector3 AffectPosition{};
    SelectorList SelectorTypes{};
    const IndexIdSet* ExcludeIndexIds = nullptr;
    /// For the logic module's own reducers.
    Life<EnemyNode> LastLockedTarget{};
};

} // namespace zel
