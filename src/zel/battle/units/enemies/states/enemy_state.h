#pragma once

#include "zel/base/enum.h"
#include "zel/base/ref.h"
#include "zel/battle/units/fwd.h"

namespace zel {

ZEL_ENUM(EnemyState, None, Appear, Idle, Walk, Ctrled, Skill, Death, Leave, Revive);

/// What a change of state hands to the state that is left and to the one that is entered.
struct StateChangeData {
    virtual ~StateChangeData() = default;
};

struct SkillStateChangeData : StateChangeData {
    explicit SkillStateChangeData(const Life<Attributer>& target) : targetAttributer(target) {}

    /// The unit that the enemy attacks.
    Life<Attributer> targetAttributer;
};

} // namespace zel
